/*
 * Drives a number label in two ways: counting from one value to another frame by frame, or showing
 * a stored best that can blink. Roll or OnEnable sets the start and the speed, OnFrame adds game
 * time until the end is reached, and the blink is two methods that schedule each other in turn.
 */
#include "battle/results/roll_number.h"

#include "battle/endless/endless_level_generator.h"
#include "battle/flow/game_manager.h"
#include "core/profile/progress.h"
#include "core/utilities/text_extensions.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace {

constexpr int BLINKS = 5;
constexpr float HALF_BLINK_SECONDS = 0.15f;

}  // namespace

void RollNumber::OnEnable() {
    speed = static_cast<float>(end - begin);
    tmp = static_cast<float>(begin);
    // With begin and end both left at 0, OnFrame returns before it writes, so the stored best
    // stays on the label.
    if (hightScore) {
        roll = false;
        ShowHighScore();
    }
    if (highWave) {
        roll = false;
        mesh->SetText(std::to_string(EndlessLevelGenerator::GetHighestWave()));
    }
}

void RollNumber::Roll(int start, int finish, float time) {
    begin = start;
    end = finish;
    // The speed is the whole distance per second: from 200 to 500 it is 300, so half a second in
    // the label reads 350.
    speed = static_cast<float>(finish - start);
    tmp = static_cast<float>(start);
    timeRoll = time;
    sec = 0;
    roll = false;
}

void RollNumber::SetRoll() {
    roll = false;
    begin = 0;
    tmp = 0;
}

void RollNumber::OnFrame() {
    if (roll) {
        return;
    }
    sec += Time::Delta();
    if (static_cast<int>(tmp) == end) {
        return;
    }
    tmp += Time::Delta() * speed;
    if (tmp <= 0 || sec >= timeRoll) {
        tmp = static_cast<float>(end);
        begin = end;
        roll = true;
    }
    mesh->SetText(Grouped(static_cast<int>(tmp)));
}

void RollNumber::UpdateHighScore() {
    ShowHighScore();
    Fade();
}

void RollNumber::ShowHighScore() {
    mesh->SetText(Grouped(Progress::HIGH_SCORE[GameManager::levelScene].Get()));
}

void RollNumber::Fade() {
    // Refilled only at zero, so the calls coming back from Fade2 go on with the same count. Five
    // hidden spells with four gaps take 1.35 seconds, and the children end up shown.
    if (fadeCout <= 0) {
        fadeCout = BLINKS;
    }
    ShowChildren(false);
    Schedule("Fade2", HALF_BLINK_SECONDS, [this] { Fade2(); });
}

void RollNumber::Fade2() {
    ShowChildren(true);
    if (--fadeCout > 0) {
        Schedule("Fade", HALF_BLINK_SECONDS, [this] { Fade(); });
    }
}

void RollNumber::ShowChildren(bool shown) {
    for (SceneObject* child : Object().Children()) {
        child->SetActive(shown);
    }
}

void RollObject::OnFrame() {
    if (roll) {
        Object().Rotate(Time::Delta() * speedRoll);
    }
}
