/*
 * Builds the full-screen cards that introduce new features, and the table of texts and pictures
 * for items. Each card goes through Card, which lays a tint, an icon and texts over a cover and
 * stores them in the tutorial component of the requested type. WormholeCard and ItemCard then fill
 * the handles that only their components have. The item card is built blank and exposes its
 * labels, since its words stand in the table instead.
 */
#include "scenes/gameplay/tutorials/feature_cards.h"

#include "gameplay/tutorials/feature_tutorials.h"
#include "gameplay/tutorials/generic_item_tutorial.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "scenes/gameplay/tutorials/tint_layout.h"
#include "scenes/kit/kit.h"

namespace zb {
namespace {

constexpr float PopDuration = 0.35f;
constexpr float IconPopDuration = 0.5f;
constexpr float IconSize = 620;
// Shared by the light, the picture and the burst, so that they stay concentric. The icon spans
// -250 to 370 in height, clear of the title's box, which starts at 495, and of the bubble, which
// ends at -385.
constexpr kit::Place IconPlace = kit::At(0, 60);

struct CardContent {
    std::string title;
    std::string art;
    std::string description;
};

// Hands the card objects to scale rather than labels. For the description that is the bubble's
// plate, so the text grows together with it.
void BuildTexts(TutorialCard& card, const CardContent& content) {
    card.newItemTitleEffects =
        kit::Headline(card, "New item!", kit::Golden(160), {960, 200}, kit::At(0, 800), 70).Object();
    card.titleEffects =
        kit::Text(card, content.title, kit::Outlined(116), {960, 150}, kit::At(0, 570)).Object();

    const auto description = kit::Bubble(card, content.description, {940, 270}, kit::At(0, -520));
    card.descriptionEffects = description.plate.Object();

    // The card scales this empty group while the pulse belongs to the label inside, so the two
    // don't work on the same object.
    auto& prompt = kit::Group(card, "Continue", Vec2(0), kit::At(0, -860));
    kit::Pulse(kit::Text(prompt, "Tap to continue", kit::Outlined(68), {800, 100}), 0.06f);
    card.continueEffects = prompt.Object();
}

// Works from back to front, as what is made later is drawn on top: glow, rays, picture, sparkles.
void BuildIcon(TutorialCard& card, const std::string& art) {
    const kit::Shades blue = kit::ShadesOf(kit::Hue::Blue);
    kit::PopIn(kit::Glow(card, 2600, IconPlace, blue.lip));
    kit::PopIn(kit::Sunburst(card, 1250, IconPlace, blue.light.WithAlpha(0.6f)), PopDuration);
    card.itemIcon = kit::Picture(card, art, Vec2(IconSize), IconPlace);
    kit::Bob(card.itemIcon);
    // The twinkle is a child of the picture and bobs along with it, while the burst below belongs
    // to the card and stays in place.
    kit::Twinkle(card.itemIcon, Vec2(IconSize));
    card.iconParticles = {kit::SparkleBurst(card, IconSize * 0.8f, IconPlace)};
}

template <class T>
T& Card(kit::Node screen, std::string name, const CardContent& content) {
    auto& card = kit::Cover(screen, std::move(name)).Object().Add<T>();
    // Made before the icon and the texts, or it would be drawn over them.
    card.tint = AddTint<TutorialTint>(card);
    BuildIcon(card, content.art);
    BuildTexts(card, content);

    card.newItemTitleScaleCurve = card.titleScaleCurve = card.iconScaleCurve = kit::PopCurve();
    card.descriptionScaleCurve = card.continueScaleCurve = kit::PopCurve();
    card.newItemTitleScaleTime = card.titleScaleTime = PopDuration;
    card.descriptionScaleTime = card.continueScaleTime = PopDuration;
    card.iconScaleDuration = IconPopDuration;
    return card;
}

// Card has to run first, because the extra handle is taken from the icon that it stores.
TutorialWormhole& WormholeCard(kit::Node screen) {
    auto& card = Card<TutorialWormhole>(
        screen, "WormholeCard",
        {"Wormhole", "cards/wormhole", "Hit its swirl, and it vanishes\ntogether with your ball!"});
    card.itemIconTransform = card.itemIcon->Object();
    return card;
}

GenericItemTutorial& ItemCard(kit::Node screen) {
    auto& card = Card<GenericItemTutorial>(screen, "ItemCard", {});
    // The title's effects object is the label itself, but the description's is the bubble's plate,
    // so that label has to be looked for among its children.
    card.itemTitle = card.titleEffects->Get<Label>();
    card.descriptionText = card.descriptionEffects->FindInChildren<Label>();
    return card;
}

}  // namespace

std::vector<Handle<TutorialBase>> BuildFeatureCards(kit::Node screen) {
    // Elements in braces are evaluated from left to right, so the cards are also created in the
    // order in which they are returned.
    return {
        Card<TutorialBlocker>(
            screen, "BlockerCard",
            {"Blocker", "cards/blocker", "It stops your shots.\nWait for a gap, then fire!"}),
        Card<TutorialHorizontalTable>(
            screen, "SlidingTableCard",
            {"Sliding Table", "cards/table_sliding", "It rolls from side to side.\nAim a little ahead!"}),
        Card<TutorialVerticalTable>(
            screen, "LiftingTableCard",
            {"Lifting Table", "cards/table_lifting", "It moves up and down.\nTime your shot!"}),
        Card<TutorialRotatingTable>(
            screen, "TurningTableCard",
            {"Turning Table", "cards/table_turning", "It goes round and round.\nWait for the best angle!"}),
        WormholeCard(screen),
        ItemCard(screen),
    };
}

GenericItemTutorialData BuildGenericItemTutorialData() {
    using enum GenericItemTutorialType;
    return {{
        {Stone, "Stone", kit::Art("cards/stone"), R"(Stone is heavy.\nKnock out what holds it up!)"},
        {BoxSquare, "Crate", kit::Art("cards/crate"), R"(Crates are sturdy.\nAim high to tip them over!)"},
        {BoxCylinder, "Barrel", kit::Art("cards/barrel"), R"(Tip a barrel over\nand watch it roll away!)"},
        {Jar, "Jam Jar", kit::Art("cards/jam_jar"), R"(Glass is fragile.\nOne good hit smashes it!)"},
        {Ice, "Ice", kit::Art("cards/ice"), R"(Ice is slippery.\nA nudge sends it sliding!)"},
        {Tnt, "TNT", kit::Art("cards/tnt"), R"(Hit it, and whatever is\nright next to it is gone!)"},
    }};
}

}  // namespace zb
