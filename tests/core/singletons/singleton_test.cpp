/*
 * Pins down how four kinds of singleton differ in when an instance is replaced, outlives its scene
 * or removes itself, using an empty class for each kind. The fixture can swap the running scene
 * for an empty one, and the last test uses the same swap on event subscriptions.
 */
#include "core/singletons/singleton.h"

#include "core/events/event_manager.h"
#include "support/engine_test.h"

namespace sample {

class PerScene final : public Singleton<PerScene> {};
class Kept final : public SingletonGame<Kept> {};
class PerRun final : public TSingleton<PerRun> {};
class Jealous final : public ZembraAPI::Singleton<Jealous> {};

class SingletonTest : public EngineTest {
protected:
    static void ChangeScene() {
        Scenes::Register("Empty", [](SceneObject&) {});
        Scenes::Load("Empty");
        Step();
    }
};

TEST_F(SingletonTest, OnlyThePlainKindReplacesAnInstanceThatIsSwitchedOff) {
    SceneObject& placed = SceneObject::Create("placed");
    EXPECT_EQ(PerScene::Existing(), nullptr);
    const PerScene& perScene = placed.Add<PerScene>();
    const Kept& kept = placed.Add<Kept>();
    EXPECT_EQ(&PerScene::Instance(), &perScene);
    EXPECT_EQ(&Kept::Instance(), &kept);

    // Switching off the object that holds both tells them apart: PerScene makes a new instance on
    // an object named after the class, while Kept goes on returning the one that is off.
    placed.SetActive(false);
    EXPECT_EQ(PerScene::Instance().Object().name, "(singleton)sample::PerScene");
    EXPECT_EQ(&Kept::Instance(), &kept);
}

TEST_F(SingletonTest, OnlyThePerRunKindSurvivesAScene) {
    PerScene::Instance();
    const Ref<PerRun> perRun = PerRun::Instance();
    ChangeScene();
    EXPECT_EQ(PerScene::Existing(), nullptr);
    EXPECT_EQ(perRun->Object().name, "[PerRun]");
}

TEST_F(SingletonTest, ASecondJealousOneRemovesItself) {
    const Ref<Jealous> first = Jealous::Instance();
    // A Ref turns false once its component is gone, so both can still be asked after the step.
    const Ref<Jealous> second = SceneObject::Create("second").Add<Jealous>();
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, SubscriptionsEndWhenRemovedOrWithTheScene) {
    // The amounts are powers of ten, so the sum tells who heard what: 1 reaches both listeners, 10
    // belongs to another event, 100 reaches PerRun alone and 1000 nobody, which makes 2 + 100 =
    // 102.
    int heard = 0;
    const auto listen = [&](const std::any& param) { heard += std::any_cast<int>(param); };
    SceneObject& leaver = SceneObject::Create("leaver");
    EventManager::AddListener(EventName::JoinArena, leaver, listen);
    EventManager::AddListener(EventName::JoinArena, PerRun::Instance(), listen);
    EventManager::TriggerEvent(EventName::JoinArena, 1);
    EventManager::TriggerEvent(EventName::UnfriendEvent, 10);
    EventManager::RemoveListener(EventName::JoinArena, leaver);
    EventManager::TriggerEvent(EventName::JoinArena, 100);
    // PerRun itself lives on after this, but its subscription does not.
    ChangeScene();
    EventManager::TriggerEvent(EventName::JoinArena, 1000);
    EXPECT_EQ(heard, 102);
}

}  // namespace sample
