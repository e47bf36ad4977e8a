/*
 * Checks text from markup to vertices: which tags are parsed, how a label shrinks or wraps to fit
 * its box, which link lies under a point and in what order quads are drawn. Labels sit on one
 * canvas and are laid out when a test asks for sizes, characters or quads. Two tests at the end
 * need no canvas and cover the distance field and font loading.
 */
#include <set>

#include "platform/core/errors.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace zb {
namespace {

class Labels : public EngineTest {
protected:
    Label& Make(std::string text, Vec2 size, const LabelStyle& style = {}) {
        return AnchoredRect::Create(canvas.Object(), "Label", size)
            .Object()
            .Add<Label>(std::move(text), style);
    }

    // Characters on one line must share exactly the same baseline, since the set compares floats
    // without tolerance.
    static std::size_t LineCount(Label& label) {
        std::set<float> baselines;
        for (const LabelCharacter& character : label.Characters()) baselines.insert(character.baseline);
        return baselines.size();
    }

    // Averages two opposite corners to get the middle of the glyph, in the label's space, before
    // converting to the screen.
    static Vec2 ScreenPointOf(Label& label, std::size_t character) {
        const CharacterQuad& quad = label.Quads().at(character);
        return label.GetRect().LocalToScreen(Vec2(quad[0] + quad[2]) / 2.0f);
    }

    Canvas& canvas = Canvas::Create("Screen", 0);
};

TEST(RichText, KeepsWhateverIsNotOneOfItsTags) {
    // Characters are code points, not bytes: the euro sign counts once. Each byte of a cut
    // sequence becomes its own question mark, so four characters and two stray bytes make 6.
    const struct {
        const char* text;
        const char* plain;
        std::size_t characters;
    } cases[] = {
        {"<u><color=#FF8000>ab</color></u>", "ab", 2},
        {"1 < 2 <b>", "1 < 2 <b>", 9},
        {"<color=#12>x<link=\">", "<color=#12>x<link=\">", 20},
        {"9,99 €", "9,99 €", 6},
        {"cut \xe2\x82", "cut ??", 6},
    };
    for (const auto& [text, plain, characters] : cases) {
        const RichText rich = RichText::Parse(text);
        EXPECT_EQ(rich.plain, plain);
        EXPECT_EQ(rich.characters.size(), characters) << text;
    }
}

TEST_F(Labels, ShrinkOnlyAsFarAsTheyMustAndGrowBack) {
    auto& label = Make("A rather long caption", {200, 100});
    EXPECT_NEAR(label.TextWidth(), 200, 0.01);
    EXPECT_EQ(LineCount(label), 1u);

    label.GetRect().SetExtraSize({2000, 100});
    EXPECT_EQ(label.FittedSize(), 60);
    label.SetText("one\ntwo\nthree");
    // Three lines share a height of 100, so each gets less than a third of it.
    EXPECT_LT(label.FittedSize(), 100 / 3.0f);
}

TEST_F(Labels, WrapBetweenWordsBeforeTheyShrink) {
    auto& label = Make("word word word word", {360, 400}, {.wraps = true});
    EXPECT_EQ(label.FittedSize(), 60);
    EXPECT_EQ(LineCount(label), 2u);
    // Spaces count as characters, so 8 ends the second word and 10 starts the third: the break
    // falls between them.
    EXPECT_NE(label.Characters()[8].baseline, label.Characters()[10].baseline);

    label.SetText("Unbreakablylongword");
    EXPECT_EQ(LineCount(label), 1u);
    EXPECT_LE(label.TextWidth(), 360.01f);
}

TEST_F(Labels, FindTheLinkUnderAPoint) {
    auto& label = Make(R"(<link="terms">Terms</link> and <link="privacy">Privacy</link>)", {900, 100});
    label.Object().SetLocalScale(0.5f);

    EXPECT_EQ(label.LinkAt(ScreenPointOf(label, 0)), "terms");
    // Indices skip the tags: in "Terms and Privacy", 0 is the T, 7 the n of "and" and 16 the final
    // y.
    EXPECT_EQ(label.LinkAt(ScreenPointOf(label, 7)), std::nullopt);
    EXPECT_EQ(label.LinkAt(ScreenPointOf(label, 16)), "privacy");
    EXPECT_EQ(label.LinkAt(ScreenPointOf(label, 16) + Vec2(0, 200)), std::nullopt);
}

TEST_F(Labels, DrawEveryOutlineBeforeAnyFaceAndKeepEditedQuadsUntilRebuilt) {
    auto& label = Make("A B", {500, 100}, {.outlineWidth = 0.1f});
    const Vec2 atRest = label.GetRect().LocalToScreen(Vec2(label.Quads()[0][0]));
    label.Quads()[0][0].y += 30;

    DrawList list;
    canvas.DrawOverlay(list);
    // Two visible glyphs with four corners each, drawn once as outline and once as face, make 16;
    // the space adds none. Vertex 8 is thus the first corner of the first face.
    ASSERT_EQ(list.Vertices().size(), 16u);
    EXPECT_EQ(list.Batches().size(), 1u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(list.Vertices()[i].color, i < 8 ? Black : White);
    EXPECT_FLOAT_EQ(list.Vertices()[8].position.y, atRest.y + 30);

    label.RebuildMesh();
    EXPECT_EQ(label.GetRect().LocalToScreen(Vec2(label.Quads()[0][0])), atRest);
}

TEST(DistanceField, MeasuresTheWayToADiscsRim) {
    constexpr float Radius = 30;
    constexpr float Reach = 16;
    GreyImage disc(120, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            disc.At(x, y) =
                static_cast<std::uint8_t>(255 * Clamp01(Radius + 0.5f - glm::length(Vec2(x, y) - 59.5f)));

    GreyImage field = MakeDistanceField(disc, 3, Reach);

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The field is a third of the size, so the radius is 10 and the centre 19.5. A value
            // of one half marks the rim, and distances beyond 16 outside are cut off: a corner at
            // about -17.6 reads -16.
            const float depth = std::max(Radius / 3 - glm::length(Vec2(x, y) - 19.5f), -Reach);
            ASSERT_NEAR((field.At(x, y) / 255.0 - 0.5) * 2 * Reach, depth, 0.35) << x << ", " << y;
        }
}

TEST(Font, AMissingFileIsFatal) { EXPECT_THROW(Font("no such font.otf"), FatalError); }

}  // namespace
}  // namespace zb
