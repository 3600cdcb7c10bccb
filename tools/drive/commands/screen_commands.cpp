// texts, buttons, layout, expect [no] layout, shot, and the condition "text"
#include <algorithm>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/ui/inspector.h"

namespace {

// Reads the screen as a player would see it, for a script to print or check: visible texts,
// tappable controls, layout problems and a picture. Texts are put on one line before they are
// compared, so a wanted phrase is found even across a line break, and part of a text is enough.
// Layout problems come from the driver's list of checks, to which this adds the inspector's own.
bool IsTextVisible(const std::string& wanted) {
    const std::string part = Driver::OnOneLine(wanted);
    return std::ranges::any_of(Inspector::VisibleTexts(), [&](const std::string& text) {
        return Driver::OnOneLine(text).find(part) != std::string::npos;
    });
}

std::string DescribeTexts() {
    const std::vector<std::string> texts = Inspector::VisibleTexts();
    // The separator carries the inner quotes and the format the outer ones, so Play and Shop give
    // "Play", "Shop".
    return texts.empty() ? "no text" : fmt::format("\"{}\"", fmt::join(texts, "\", \""));
}

void PrintAll(const Driver& driver, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
        driver.Print(item);
    }
}

void PrintButtons(const Driver& driver) {
    for (const ControlReport& control : Inspector::Controls()) {
        if (control.IsTappable()) {
            // The position is rounded to whole pixels, and the space before the label is left out
            // with an empty label, so no line ends in a stray one.
            driver.Print(fmt::format("{} {:.0f} {:.0f}{}{}", control.name, control.pixel.x,
                                     control.pixel.y, control.label.empty() ? "" : " ",
                                     control.label));
        }
    }
}

std::vector<std::string> LayoutProblems(const Driver& driver) {
    std::vector<std::string> problems;
    // Every check runs, even after one has found something, so a failure names all the problems
    // together.
    for (const auto& check : driver.layoutChecks) {
        std::ranges::move(check(), std::back_inserter(problems));
    }
    return problems;
}

void ExpectSoundLayout(const Driver& driver) {
    if (const std::vector<std::string> problems = LayoutProblems(driver); !problems.empty()) {
        Fail("the layout is wrong: {}", fmt::join(problems, "; "));
    }
}

void Shoot(const ScriptWords& arguments) {
    if (!Display::Capture(arguments.Text(0))) {
        Fail("no picture could be written to {}", arguments.Text(0));
    }
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.layoutChecks.push_back(Inspector::LayoutProblems);

    driver.Add("texts", "",
               [&](const ScriptWords&) { PrintAll(driver, Inspector::VisibleTexts()); });
    driver.Add("buttons", "", [&](const ScriptWords&) { PrintButtons(driver); });
    driver.Add("layout", "", [&](const ScriptWords&) { PrintAll(driver, LayoutProblems(driver)); });
    driver.Add("expect layout", "", [&](const ScriptWords&) { ExpectSoundLayout(driver); });
    driver.Add("expect no layout", "", [&](const ScriptWords&) {
        // A single problem from any check is enough to pass.
        if (LayoutProblems(driver).empty()) {
            Fail("expected something wrong on screen; the layout is sound");
        }
    });
    driver.Add("shot", "FILE.png", Shoot);
    driver.Add({.name = "text", .holds = IsTextVisible, .actual = DescribeTexts});
}
