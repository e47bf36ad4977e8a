/*
 * Plays the tutorials as a player meets them, with taps inside and outside the hole that a tint
 * leaves open, and checks what is shown, what is locked and how many shots are spent. Every test
 * starts with the tutorial progress cleared, since a finished tutorial does not play again. The
 * state of a hole is read from the material of the tint's image, in shares of the tint's size, so
 * the helpers turn screen positions into those shares. Timing matters throughout, because a tap
 * that comes too early must not dismiss a panel.
 */
#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/level_screen_test.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/tutorials/generic_item_tutorial.h"
#include "gameplay/tutorials/generic_item_tutorial_data.h"
#include "gameplay/tutorials/tutorial_intro.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/tutorials/tutorial_staged_level.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "gameplay/tutorials/tutorial_tint_variants.h"
#include "platform/input/input.h"
#include "platform/storage/resources.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/gameplay/tutorials/tint_layout.h"

namespace zb {
namespace {

constexpr int ShippedLevels = 100;
// Hole and taps are given in shares of the screen, so the offsets in the tests are multiplied by
// Screen::Size.
constexpr Vec2 IntroHole{Screen::Width * 0.5f, Screen::Height * 0.542f};
constexpr Vec2 Elsewhere{Screen::Width * 0.8f, Screen::Height * 0.542f};

class Tutorials : public LevelScreenTest {
protected:
    Tutorials() { SaveData::SetTutorialProgress({}); }

    static TutorialManager& Manager() { return ServiceLocator::Get<TutorialManager>(); }
    static bool IsTeaching() { return Manager().AnyActiveTutorial(); }

    template <class T>
    static T& Find() {
        // Throws if the scene holds none, so the level must have been entered first.
        return *Scenes::FindAll<T>().at(0);
    }

    static float Property(const TutorialBase& tutorial, const char* name) {
        return tutorial.tint->tintImage->GetMaterial()->GetFloat(name);
    }

    // Compares the graphic's centre with the hole in shares of the tint's rectangle, the units its
    // material uses. Only the centre has to lie within the inner width.
    static bool IsInHole(const TutorialBase& tutorial, const Graphic& graphic) {
        const Rect tint = tutorial.tint->tintImage->GetRect().ScreenRect();
        const Vec2 point = (graphic.GetRect().ScreenRect().Center() - tint.min) / tint.Size();
        const Vec2 hole(Property(tutorial, "_HolePositionX"), Property(tutorial, "_HolePositionY"));
        return glm::distance(point, hole) < Property(tutorial, "_HoleInnerWidth");
    }

    // Taps outside the intro's hole, so the tap can dismiss a panel but cannot fire the intro's
    // shot.
    void WaitAndTap(double seconds) {
        sim.RunSeconds(seconds);
        sim.Tap(Elsewhere);
    }
};

TEST_F(Tutorials, TheIntroFiresOnlyForAPressAndReleaseInItsHoleThenShowsTheBallsLeft) {
    Enter(1);
    const int moves = Game().GetRemainingMoves();
    // The intro is saved as done on entering, before any shot, so leaving early does not bring it
    // back.
    EXPECT_THAT(Files::ReadText(SaveService::SavePath()).value(),
                testing::HasSubstr(R"("tutorialIntroDone":true)"));
    sim.RunSeconds(0.5);

    // One half of the tap in the hole is not enough, whichever half it is.
    for (const auto& [press, release] : {std::pair{IntroHole, Elsewhere}, {Elsewhere, IntroHole}}) {
        sim.Press(press);
        sim.Release(release);
    }
    // The diagonal offset is only 0.05 on each axis but about 0.071 from the centre, so a hole
    // tested as a square would let it through.
    for (const Vec2& justOutside : {Vec2(0.07f, 0), Vec2(0, 0.07f), Vec2(-0.05f, 0.05f)})
        sim.Tap(IntroHole + justOutside * Screen::Size);
    EXPECT_EQ(Game().GetRemainingMoves(), moves);
    // 0.06 is inside where 0.07 was not. Two taps in the hole follow each other, yet only one shot
    // may be spent.
    sim.Tap(IntroHole + Vec2(0.06f, 0) * Screen::Size);
    sim.Tap(IntroHole);
    EXPECT_EQ(Game().GetRemainingMoves(), moves - 1);

    // This tap leaves the tutorial running, with its hole on the number of balls left. The tap 0.3
    // seconds later ends it, and neither spends a ball.
    WaitAndTap(1.5);
    EXPECT_TRUE(IsTeaching());
    EXPECT_TRUE(IsInHole(Find<TutorialIntro>(), *Game().ballSignController->nonStagedBallsText));
    WaitAndTap(0.3);
    EXPECT_FALSE(IsTeaching());
    EXPECT_EQ(Game().GetRemainingMoves(), moves - 1);

    Enter(1);
    EXPECT_FALSE(IsTeaching());
}

TEST_F(Tutorials, AShotFiredWhileTheIntrosHoleStillOpensIsWatchedWithNoPanel) {
    Enter(1);
    ASSERT_TRUE(sim.RunUntil(IsTeaching));
    const auto& intro = Find<TutorialIntro>();
    const int moves = Game().GetRemainingMoves();
    // Tapped as soon as the tutorial is active, while the hole is still growing.
    sim.Tap(IntroHole);
    ASSERT_EQ(Game().GetRemainingMoves(), moves - 1);

    // A hole of this width leaves nothing of the screen tinted.
    constexpr float Endless = std::numeric_limits<float>::max();
    // Checked on every frame, as an opening still in progress would write its own width over the
    // endless one.
    for (int frame = 0; frame < 50; ++frame, sim.RunFrames()) {
        ASSERT_EQ(Property(intro, "_HoleInnerWidth"), Endless) << "frame " << frame;
        ASSERT_EQ(Property(intro, "_HoleOuterWidth"), Endless) << "frame " << frame;
    }
}

TEST_F(Tutorials, AHoleSetAgainWhileItOpensEndsAtItsNewSize) {
    Enter(1);
    sim.RunSeconds(0.5);
    const auto& intro = Find<TutorialIntro>();

    intro.tint->Set(0.5f, 0.5f, 0.2f, 0.4f, 1);
    sim.RunSeconds(0.25);
    // A duration of 0 sets the size at once. The second that follows outlasts the 0.75 seconds
    // left of the first opening, which would otherwise end at 0.2 and 0.4.
    intro.tint->Set(0.5f, 0.5f, 0.05f, 0.1f, 0);
    sim.RunSeconds(1);
    EXPECT_EQ(Property(intro, "_HoleInnerWidth"), 0.05f);
    EXPECT_EQ(Property(intro, "_HoleOuterWidth"), 0.1f);
}

TEST_F(Tutorials, TheIntroShotKnocksMostOfTheFirstLevelOffItsTableWhereverInItsHoleTheTapLands) {
    // Frame times as a desktop window under load draws them, repeated.
    constexpr std::array FrameSeconds{0.017, 0.025, 0.021, 0.037, 0.029, 0.017, 0.052, 0.024};
    std::size_t frame = 0;
    // Sets the clock by hand to get uneven frames. One tap uses 40 + 2 + 150 = 192 frames, a
    // multiple of the eight times, so every offset meets the same pattern.
    const auto runFrame = [&] {
        sim.GetClock().Advance(FrameSeconds[frame++ % FrameSeconds.size()]);
        sim.GetEngine().RunFrame();
    };
    int leftInAll = 0, taps = 0;
    for (const Vec2& offset : {Vec2(0), Vec2(-0.04f, 0), Vec2(0.04f, 0), Vec2(0, -0.05f), Vec2(0, 0.05f),
                               Vec2(-0.03f, -0.035f), Vec2(0.03f, 0.035f), Vec2(0.045f, -0.02f)}) {
        // Entering the level marks the intro as done, so it has to be cleared for each tap.
        SaveData::SetTutorialProgress({});
        Enter(1);
        const int objects = Game().GetRemainingObjectCount();
        // Forty frames come to 1.11 seconds, in which the hole opens.
        for (int i = 0; i < 40; ++i) runFrame();
        const Vec2 tap = IntroHole + offset * Screen::Size;
        // Press and release are reported in separate frames, so that the engine sees both.
        Input::Report(tap, true);
        runFrame();
        Input::Report(tap, false);
        runFrame();
        ASSERT_EQ(Game().GetRemainingMoves(), Game().GetLevelData().moveCount - 1)
            << "no shot at " << offset.x << ", " << offset.y;
        for (int i = 0; i < 150; ++i) runFrame();
        const int left = Game().GetRemainingObjectCount();
        // At least half of the objects must fall at every offset. The sum checked after the loop
        // is stricter: two left on average.
        EXPECT_LE(left * 2, objects) << "at " << offset.x << ", " << offset.y << ": " << left << " of "
                                     << objects << " left";
        EXPECT_GE(left, 1) << "The first shot leaves something to aim at.";
        leftInAll += left;
        ++taps;
    }
    EXPECT_LE(leftInAll, taps * 2) << "Most shots fell all but one or two.";
}

TEST_F(Tutorials, TheStagedTutorialHoldsTheStageSignThenShowsTheBarAndNoCardInterrupts) {
    using namespace level_json;
    // The TNT of the second stage would bring up a card of its own, which must not cut in.
    Start(Level({TwoCans(), Stage({Piece(ObjectType::Tnt)})}));
    ASSERT_TRUE(sim.RunUntil(IsTeaching));
    const auto& staged = Find<TutorialStagedLevel>();
    // This tap is too early: three seconds later the hole is still on the stage sign.
    WaitAndTap(0.5);
    sim.RunSeconds(3);
    EXPECT_TRUE(IsInHole(staged, *Game().stageSignText));

    WaitAndTap(0);
    sim.RunSeconds(3);
    EXPECT_FALSE(Shows("Stage 1/2"));
    EXPECT_FALSE(Shows("New item!"));
    EXPECT_TRUE(IsInHole(staged, *Game().ballSignController->staged2Fill));
    EXPECT_TRUE(Game().IsGameplayLocked());

    // Play stays locked through both panels, and only this tap releases it.
    WaitAndTap(0);
    sim.RunFrames(2);
    EXPECT_FALSE(IsTeaching());
    EXPECT_FALSE(Game().IsGameplayLocked());
}

TEST_F(Tutorials, EachOfTheElevenCardsShowsOnceOverTheShippedLevelsAndOutlastsAHastyTap) {
    // With these two marked as done, only the cards can come due.
    SaveData::TutorialProgress().tutorialIntroDone = true;
    SaveData::TutorialProgress().tutorialStagedLevelDone = true;
    // Gives the loop a manager to ask before the first due level is entered.
    Enter(1);

    std::vector<std::string> titles;
    for (int level = 1; level <= ShippedLevels; ++level) {
        const LevelData data = LevelLoader::GetLevel(level);
        const auto& all = Manager().tutorials;
        const auto due =
            std::ranges::find_if(all, [&](const auto& tutorial) { return tutorial->ShouldPlay(data); });
        if (due == all.end()) continue;
        // Kept as an index because Enter restarts the level, after which the card is looked up in
        // the current manager.
        const auto index = static_cast<std::size_t>(due - all.begin());

        Enter(level);
        ASSERT_TRUE(sim.RunUntil(IsTeaching));
        // The hasty tap: the card must still be there after it, and the next one closes it.
        WaitAndTap(0.8);
        ASSERT_TRUE(Shows("New item!"));
        EXPECT_FALSE(Shows("Balls left"));
        titles.push_back(
            dynamic_cast<TutorialCard&>(*Manager().tutorials[index]).titleEffects->Get<Label>().Text());
        // A backslash followed by n on screen would be a line break that was never converted.
        EXPECT_THAT(playtest::VisibleTexts(), testing::Each(testing::Not(testing::HasSubstr("\\n"))));
        WaitAndTap(0.3);
        EXPECT_FALSE(IsTeaching());
    }
    // The order of the levels does not matter, but a card shown twice would fail here as a surplus
    // title.
    EXPECT_THAT(titles,
                testing::UnorderedElementsAre("Jam Jar", "Crate", "Stone", "Barrel", "TNT", "Ice", "Blocker",
                                              "Wormhole", "Sliding Table", "Lifting Table", "Turning Table"));
}

TEST_F(Tutorials, AFamilyWithoutARowShowsNothingAndStaysDue) {
    // Replaces the shipped rows with none, before the level that uses them is entered.
    Resources::Register<GenericItemTutorialData>(GenericItemTutorialData::ResourceName,
                                                 [] { return GenericItemTutorialData{}; });
    Enter(2);
    LevelData level;
    // The ice is in the second stage only, so ShouldPlay has to look beyond the first.
    level.stages = {{.objects = {{.type = ObjectType::CanCone}}},
                    {.objects = {{.type = ObjectType::IceCylinder}}}};
    auto& card = Find<GenericItemTutorial>();

    ASSERT_TRUE(card.ShouldPlay(level));
    card.Play(Manager(), {});
    EXPECT_FALSE(card.Object().IsActive());
    // Play without a row must not mark the card as done.
    EXPECT_TRUE(card.ShouldPlay(level));
}

TEST_F(Tutorials, AHoleOpensEvenlyFromNothing) {
    Enter(1);
    sim.RunSeconds(0.5);
    const auto& intro = Find<TutorialIntro>();

    intro.tint->Set(0.5f, 0.5f, 0.2f, 0.4f, 1);
    EXPECT_EQ(Property(intro, "_HoleOuterWidth"), 0);
    sim.RunSeconds(0.5);
    // Halfway through one second both widths are at half their goal: 0.1 of 0.2 and 0.2 of 0.4.
    EXPECT_NEAR(Property(intro, "_HoleInnerWidth"), 0.1, 0.005);
    EXPECT_NEAR(Property(intro, "_HoleOuterWidth"), 0.2, 0.01);
}

TEST_F(Tutorials, TheOtherTwoTintsSetWhatTheirShadersRead) {
    Enter(2);
    {
        const BuildScope building;
        auto& screen = Canvas::Create("Tints", 0);
        AddTint<TutorialTintDoubleHole>(screen);
        AddTint<TutorialTintRect>(screen);
    }
    auto& twoHoles = Find<TutorialTintDoubleHole>();
    auto& rounded = Find<TutorialTintRect>();
    // Every argument is a different number, so a value written to the wrong uniform shows up. The
    // half second below outlasts the 0.25 openings.
    twoHoles.SetHoleA(1, 2, 3, 4, 0);
    twoHoles.SetHoleB(5, 6, 7, 8, 0.25f);
    rounded.Set(1, 2, 3, 4, 5, 6, 7, 0.25f);
    sim.RunSeconds(0.5);

    // In the order in which the shader declares them.
    const auto uniformsOf = [](const TutorialTintBase& tint) {
        const Material& material = *tint.tintImage->GetMaterial();
        std::istringstream words(Resources::Require("shaders/" + material.Shader() + ".frag"));
        std::vector<float> values;
        // Takes the second word after each "uniform" as a name and cuts it at the semicolon, so
        // the shader must declare each one as a plain type and name. A uniform the tint does not
        // set also shows up, as a wrong or surplus value.
        for (std::string word, type, name; words >> word;)
            if (word == "uniform" && words >> type >> name)
                values.push_back(material.GetFloat(name.substr(0, name.find(';'))));
        return values;
    };
    EXPECT_THAT(uniformsOf(twoHoles), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(uniformsOf(rounded), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));

    constexpr float Endless = std::numeric_limits<float>::max();
    twoHoles.DisableHoleB();
    rounded.BecomeTransparentInstant();
    // Switching hole B off changes only its two widths; its position and all of hole A stay.
    EXPECT_THAT(uniformsOf(twoHoles), testing::ElementsAre(1, 2, 3, 4, 5, 6, Endless, Endless));
    EXPECT_THAT(uniformsOf(rounded), testing::ElementsAre(1, 2, Endless, Endless, Endless, Endless, 7));
}

}  // namespace
}  // namespace zb
