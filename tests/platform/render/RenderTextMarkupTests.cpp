// Inline sprites, the markup screens' texts carry, and where an aligned label's ink lands.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/RichText.h"
#include "tests/platform/render/RenderRig.h"

namespace Halvrek::Render::Testing {
namespace {

// The bounding box of pixels passing a test, in pixels from the top-left; empty when none does.
struct InkBox {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
    [[nodiscard]] bool empty() const { return count == 0; }
    [[nodiscard]] float cx() const { return (static_cast<float>(x0) + static_cast<float>(x1) + 1) / 2; }
    [[nodiscard]] float cy() const { return (static_cast<float>(y0) + static_cast<float>(y1) + 1) / 2; }
};

template <class Test>
InkBox InkOf(const RenderRig& rig, Test test) {
    InkBox b;
    for (int y = 0; y < rig.renderer.height(); ++y)
        for (int x = 0; x < rig.renderer.width(); ++x)
            if (test(rig.At(x, y))) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
                ++b.count;
            }
    return b;
}

bool RedInk(const Pixel& p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool GreyInk(const Pixel& p) { return p.r > 0 && p.r == p.g && p.g == p.b; }  // white glyphs, antialiased

// A pure red square as sprite 1 ("gold") of the default set, and a 2:1 blue bar as sprite 4 of a set "wide".
void AddMarkupSprites(RenderRig& rig) {
    const std::vector<uint32_t> red(16 * 16, 0xff0000ffu), blue(32 * 16, 0x0000ffffu);
    ASSERT_TRUE(rig.renderer.AddSprite("icons/red", 16, 16, red));
    ASSERT_TRUE(rig.renderer.AddSprite("icons/blue", 32, 16, blue));
    rig.renderer.SetTextSprites(SdlRenderer::DefaultTextSprites, {{1, "gold", "icons/red"}, {5, "gone", "icons/NotThere"}});
    rig.renderer.SetTextSprites("wide", {{4, "bar", "icons/blue"}});
}

UI::Text& MarkupLabel(RenderRig& rig, const std::string& s, UI::TextAnchor anchor = UI::TextAnchor::MiddleLeft) {
    auto& text = rig.Ui("Label", nullptr, {0, 0}, {380, 160}).AddComponent<UI::Text>();  // pixels 5..195, rows 10..90
    text.text = s;
    text.fontSize = 40;  // 20 pixels
    text.alignment = anchor;
    return text;
}

TEST(RenderTextMarkup, ParsesSpritesAlphaOffsetsAndRelativeSizesAndStripsLayoutTags) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const auto sprite = [](int index, const char* name) {
        TextRun r;
        r.sprite = SpriteTag{index, name};
        return r;
    };
    const auto plain = [](const char* s) { return TextRun{s, false, false, {}, {}}; };
    TextRun faded = plain("b");
    faded.alpha = 0xCC / 255.0f;
    TextRun raised = plain("2");
    raised.size = 30.0f;
    raised.alpha = 1.0f;
    raised.voffset = {-0.06f, true};
    TextRun half = plain("x");
    half.sizeScale = 0.5f;
    TextRun lifted = plain("5");
    lifted.voffset = {9, false};
    lifted.size = 20.0f;
    const Case cases[] = {
        {"<sprite=1> 150", {sprite(1, ""), plain(" 150")}},
        {"+<sprite index=3> 20", {plain("+"), sprite(3, ""), plain(" 20")}},
        {"<sprite name=\"gold\">x", {sprite(-1, "gold"), plain("x")}},
        {"a<alpha=#CC>b", {plain("a"), faded}},
        // An end tag closes what was opened inside it (the offset is never closed on its own).
        {"<alpha=#FF><size=30><voffset=-0.06em>2</size>", {raised}},
        {"<size=50%>x</size>", {half}},
        {"4<voffset=9><size=20>5</size></voffset>", {plain("4"), lifted}},
        {"<u>a</u><nobr><font=\"Bold\">b</font></nobr><cspace=2>c</cspace>", {plain("abc")}},
        // Not markup: a name the texts never use, an end tag with nothing open, a sprite without a number.
        {"<name> </u><sprite=x>", {plain("<name> </u><sprite=x>")}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, true), c.runs) << c.text;
}

TEST(RenderTextMarkup, InlineSpriteDrawsWhereItsTagIsAsHighAsTheLineAndTheTagsCharactersDoNot) {
    // The same word with and without the tag between its letters: the glyphs are the same pixels, moved
    // apart by the picture.
    RenderRig bare;
    MarkupLabel(bare, "AB");
    bare.Draw();
    const InkBox plainInk = InkOf(bare, GreyInk);
    ASSERT_FALSE(plainInk.empty());

    RenderRig rig;
    AddMarkupSprites(rig);
    MarkupLabel(rig, "A<sprite=1>B");
    rig.Draw();
    const InkBox red = InkOf(rig, RedInk);
    const InkBox ink = InkOf(rig, GreyInk);
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(ink.count, plainInk.count);  // no glyph of "<sprite=1>"
    // Square (the picture's proportions) and as high as the font's line (20 pixel font).
    const int h = red.y1 - red.y0 + 1, w = red.x1 - red.x0 + 1;
    EXPECT_EQ(w, h);
    EXPECT_EQ(h, 24);  // the default font's height at 20 pixels
    EXPECT_EQ(red.count, w * h);
    // Between the letters: A's ink ends before it, B's begins after it.
    int lastBeforeRed = -1, firstAfterRed = 1 << 20;
    for (int y = 0; y < rig.renderer.height(); ++y)
        for (int x = 0; x < rig.renderer.width(); ++x)
            if (GreyInk(rig.At(x, y))) {
                if (x < red.x0) lastBeforeRed = std::max(lastBeforeRed, x);
                if (x > red.x1) firstAfterRed = std::min(firstAfterRed, x);
            }
    EXPECT_GE(lastBeforeRed, 5);
    EXPECT_LT(firstAfterRed, red.x1 + 6);
    EXPECT_EQ(ink.x0, plainInk.x0);
    EXPECT_EQ(ink.x1 - plainInk.x1, w);  // the pen advanced by the picture's width
    EXPECT_TRUE(rig.logs.Entries().empty());
}

TEST(RenderTextMarkup, SpriteSetsNamesMissingEntriesAndMissingPictures) {
    struct Case {
        const char* text;
        const char* set;
        int redWidth, blueWidth, standIns;
        const char* logged;  // part of the one error line, or empty for none
    };
    const Case cases[] = {
        // The default font at 20 pixels is 24 pixels high.
        {"<sprite name=\"gold\">", "", 24, 0, 0, ""},
        {"<sprite=4>", "wide", 0, 48, 0, ""},        // twice as wide as high
        {"<sprite=4>", "", 0, 0, 0, "sprite 4"},      // not in the default set: nothing, logged
        {"<sprite=5>", "", 0, 0, 1, "icons/NotThere"}, // in the set, its picture missing: a stand-in
    };
    for (const Case& c : cases) {
        RenderRig rig;
        AddMarkupSprites(rig);
        MarkupLabel(rig, c.text).spriteAsset = c.set;
        rig.Draw();
        rig.Draw();
        const InkBox red = InkOf(rig, RedInk);
        const InkBox blue = InkOf(rig, [](const Pixel& p) { return p.b > 200 && p.r < 40 && p.g < 40; });
        EXPECT_EQ(red.empty() ? 0 : red.x1 - red.x0 + 1, c.redWidth) << c.text;
        EXPECT_EQ(blue.empty() ? 0 : blue.x1 - blue.x0 + 1, c.blueWidth) << c.text;
        EXPECT_EQ(rig.renderer.lastFrame().standIns, c.standIns) << c.text;
        EXPECT_TRUE(InkOf(rig, GreyInk).empty()) << c.text;  // never the tag's characters
        const auto entries = rig.logs.Entries();
        if (*c.logged) {
            ASSERT_EQ(entries.size(), 1u) << c.text;  // once over two frames
            EXPECT_NE(entries[0].text.find(c.logged), std::string::npos) << entries[0].text;
        } else {
            EXPECT_TRUE(entries.empty()) << c.text;
        }
    }
}

TEST(RenderTextMarkup, AlignedInkSitsAtItsSideOrCentreOfTheRectangle) {
    // The label's rectangle is pixels 5..195 x 10..90; a line of "HH" is about 30 pixels wide and 23 high.
    constexpr float left = 5, right = 195, top = 10, bottom = 90;
    for (int a = 0; a < 9; ++a) {
        const auto anchor = static_cast<UI::TextAnchor>(a);
        RenderRig rig;
        MarkupLabel(rig, "HH", anchor);
        rig.Draw();
        const InkBox ink = InkOf(rig, GreyInk);
        ASSERT_FALSE(ink.empty()) << a;
        const int column = a % 3, row = a / 3;
        // Horizontally the glyphs' side bearings are a pixel or two; vertically the line box holds the
        // ascent above the capitals and the descent below them.
        const float x[3] = {static_cast<float>(ink.x0), ink.cx(), static_cast<float>(ink.x1 + 1)};
        const float y[3] = {static_cast<float>(ink.y0), ink.cy(), static_cast<float>(ink.y1 + 1)};
        constexpr float wantX[3] = {left, (left + right) / 2, right}, wantY[3] = {top, (top + bottom) / 2, bottom};
        constexpr float slackX[3] = {3, 1.5f, 3}, slackY[3] = {6, 3, 7};
        EXPECT_NEAR(x[column], wantX[column], slackX[column]) << a;
        EXPECT_NEAR(y[row], wantY[row], slackY[row]) << a;
    }
}

TEST(RenderTextMarkup, AlphaAndColourTagsTintTheirGlyphsOnly) {
    RenderRig rig;
    MarkupLabel(rig, "<color=#00ff00>G</color><alpha=#00>hidden");
    rig.Draw();
    const InkBox green = InkOf(rig, [](const Pixel& p) { return p.g > 200 && p.r < 30 && p.b < 30; });
    EXPECT_FALSE(green.empty());
    EXPECT_TRUE(InkOf(rig, GreyInk).empty());  // the fully transparent run draws nothing
}

// A coloured or faded run fades with its text: a text fading out takes its coloured words with it.
TEST(RenderTextMarkup, ColouredAndFadedRunsFollowTheTextsOwnAlpha) {
    const auto brightestGreen = [](const RenderRig& rig) {
        int best = 0;
        for (int y = 0; y < rig.renderer.height(); ++y)
            for (int x = 0; x < rig.renderer.width(); ++x) {
                const Pixel p = rig.At(x, y);
                if (p.r < 30 && p.b < 30) best = std::max<int>(best, p.g);
            }
        return best;
    };
    struct Case {
        const char* markup;
        float textAlpha;
        int minGreen, maxGreen;
    };
    const Case cases[] = {
        {"<color=#00ff00>GGG</color>", 1.0f, 230, 255},
        {"<color=#00ff00>GGG</color>", 0.5f, 100, 150},
        {"<color=#00ff00>GGG</color>", 0.0f, 0, 0},
        {"<color=#00ff0080>GGG</color>", 1.0f, 100, 150},
        {"<color=#00ff0080>GGG</color>", 0.5f, 45, 85},
        {"<color=#00ff00><alpha=#80>GGG</color>", 0.5f, 45, 85},
    };
    for (const Case& c : cases) {
        RenderRig rig;
        UI::Text& text = MarkupLabel(rig, c.markup);
        text.color.a = c.textAlpha;
        rig.Draw();
        const int green = brightestGreen(rig);
        EXPECT_GE(green, c.minGreen) << c.markup << " at " << c.textAlpha;
        EXPECT_LE(green, c.maxGreen) << c.markup << " at " << c.textAlpha;
    }
}

} // namespace
} // namespace Halvrek::Render::Testing
