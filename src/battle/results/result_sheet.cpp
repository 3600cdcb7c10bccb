/*
 * Builds a result dialog piece by piece while keeping a cursor, `used`, of how far down the panel
 * is filled. NextBand hands out the next strip and moves the cursor, and the Add functions for
 * text, stars and figures place their content through it. The order of calls is therefore the
 * order on screen. The first AddButton sets the panel's final height from the cursor, so whatever
 * takes a band has to come before it.
 */
#include "battle/results/result_sheet.h"

#include "battle/results/flourishes.h"
#include "kit/effects.h"

namespace {

constexpr float PADDING = 34;
constexpr float INNER_WIDTH = Theme::POPUP_WIDTH - 2 * PADDING;
constexpr float BANNER_HEIGHT = 110;
constexpr float LINE_GAP = 10;
constexpr float FIRST_COUNT_SECONDS = 0.15f;
constexpr float SECONDS_BETWEEN_COUNTS = 0.15f;

// Kept off while it is being built, because the dialogs that are added to it write to their labels
// in OnEnable, and those are assigned later.
SceneObject& AddHiddenBox(SceneObject& canvas, std::string_view name) {
    SceneObject& box = Kit::AddBox(canvas, name);
    box.SetActive(false);
    return box;
}

}  // namespace

// The root holds the rules and the body holds what is seen, so that the body can be hidden by
// itself. The members are set in the order of their declaration, which this chain needs: the body
// hangs on the root and the panel on the body. The panel's height of 400 stands until the first
// button replaces it.
ResultSheet::ResultSheet(SceneObject& canvas, std::string_view name, const Caption& title,
                         Voice voice)
    : root(AddHiddenBox(canvas, name)),
      body(Kit::AddBox(root, "ui")),
      panel(Kit::AddBox(body, "panel", Spot::Centre(0, -40, Theme::POPUP_WIDTH, 400))),
      used(PADDING - 6) {
    const bool good = voice == Voice::Banner;
    panel.Add<PopIn>();
    if (good) {
        Kit::AddHalo(panel, Spot::Top(0, 390, 660, 660), Theme::BLUE);
    }
    Kit::AddPlate(panel, "glow", Spot::Fill(Insets::All(-28)), "ui/glow",
                  (good ? Theme::BLUE : Theme::DANGER).WithAlpha(0.25f));
    Kit::AddPanel(panel, "frame", Spot::Fill(), Surface::Frame);
    SceneObject& banner =
        Kit::AddBox(panel, "banner", Spot::Top(0, BANNER_HEIGHT + 12, 660, BANNER_HEIGHT));
    SceneObject& words = Kit::AddLabel(banner, "title", Spot::Fill(), title, voice).Object();
    words.Add<PopIn>(good ? 0.3f : 1.15f);
    if (good) {
        Effects::Add(words, "celebration");
    }
}

// From the starting 28, a band 46 high lies at -28 and moves the cursor to 28 + 46 + 10 = 84.
Spot ResultSheet::NextBand(float height) {
    const Spot band = Spot::Top(0, -used, INNER_WIDTH, height);
    used += height + LINE_GAP;
    return band;
}

Text& ResultSheet::AddHeading(std::string_view name, const Caption& caption) {
    Text& heading = Kit::AddLabel(panel, name, NextBand(46), caption, Voice::Heading);
    heading.size = 34;
    heading.color = Theme::TEXT;
    return heading;
}

Text& ResultSheet::AddSubheading(std::string_view name, const Caption& caption) {
    // Takes back the gap that the line above has left, so the subheading sits right under its
    // heading: at 74 in place of 84.
    used -= LINE_GAP;
    Text& words = Kit::AddLabel(panel, name, NextBand(34), caption, Voice::Heading);
    words.size = Theme::SMALL_TYPE;
    return words;
}

Text& ResultSheet::AddSentence(std::string_view name, const Caption& caption) {
    constexpr float TWO_LINES = 64;
    // A little under body print, so that most fit on one line.
    constexpr float SIZE = 25;
    Text& words = Kit::AddLabel(panel, name, NextBand(TWO_LINES), caption, Voice::Body);
    words.size = SIZE;
    return words;
}

// The function is kept and called while the stars appear, long after the building is done, so it
// must not refer to the caller's local variables.
void ResultSheet::AddStars(std::function<int()> countEarned) {
    auto& reveal = panel.Add<StarReveal>();
    reveal.stars = Kit::AddStars(panel, "stars", NextBand(136));
    reveal.countEarned = std::move(countEarned);
    for (const auto& star : reveal.stars) {
        Effects::Add(*star, "star_landing");
    }
    used += LINE_GAP;
}

Text& ResultSheet::AddLine(std::string_view name, const Caption& caption, Sprite icon) {
    return Kit::AddFigureRow(panel, name, NextBand(Theme::ROW_HEIGHT), caption, std::move(icon));
}

Text& ResultSheet::AddCount(std::string_view name, const Caption& caption, Sprite icon) {
    Text& figure = AddLine(name, caption, std::move(icon));
    // A placeholder until the dialog writes the true figure, which the count then takes as its
    // goal.
    figure.SetText("0");
    // The first figure waits 0.15 seconds, the second 0.3 and the third 0.45, so they start in the
    // order in which they were added.
    figure.Object().Add<FigureCountUp>(FIRST_COUNT_SECONDS +
                                       SECONDS_BETWEEN_COUNTS * static_cast<float>(counts++));
    return figure;
}

Text& ResultSheet::AddTotal(std::string_view name, const Caption& caption, Sprite icon) {
    Text& figure = AddCount(name, caption, std::move(icon));
    figure.color = Theme::GOLD;
    figure.size = 36;
    return figure;
}

Button& ResultSheet::AddButton(std::string_view name, const Caption& caption, Tone tone) {
    // Three fill the row. The narrow ones have room for ten capitals at the smallest print, as
    // "Verbessern" and "Tingkatkan" need.
    constexpr float NARROW = 170;
    constexpr float WIDE = 182;
    if (!buttonRow) {
        used += 20;
        buttonRow = &Kit::AddRow(panel, "buttons", NextBand(Theme::BUTTON_HEIGHT));
        // Takes off the gap that NextBand left after the row and puts the bottom padding in its
        // place. Later buttons go into the same row, so the height is set once.
        Widget::Of(panel).SetHeight(used - LINE_GAP + PADDING);
    }
    // The amber tone marks the main choice, which gets the wider button and the larger print.
    const bool isMain = tone == Tone::Amber;
    const Spot spot = Spot::Sized(isMain ? WIDE : NARROW, Theme::BUTTON_HEIGHT);
    Button& button = Kit::AddButton(*buttonRow, name, spot, caption, tone);
    Kit::LabelOf(button).size = isMain ? 30 : 25;
    // Fewer than three buttons stretch to fill the row.
    buttonRow->Require<RowLayout>().shareEqually = buttonRow->ChildCount() < 3;
    return button;
}
