/*
 * Introduces object families one card at a time. ShouldPlay maps the level's object types to
 * families and remembers the first one not yet seen; Play takes that choice, looks up its row,
 * records it as seen and fills the card. Play therefore depends on a ShouldPlay that returned true
 * just before.
 */
#include "gameplay/tutorials/generic_item_tutorial.h"

#include "foundation/player_state/save_data.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/tutorials/generic_item_tutorial_data.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "platform/storage/resources.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

std::string WithLineBreaks(std::string text) {
    // The search resumes where the last break was put, which no longer matches. The four
    // characters a, backslash, n, b become three.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

// Kinds that share a card share its seen state too: after a blue jar, a pink one shows nothing
// new.
GenericItemTutorialType GenericItemTutorialMap::GetTutorialTypeToShow(ObjectType objectType) {
    using Card = GenericItemTutorialType;
    switch (objectType) {
        case ObjectType::JamJarBlue:
        case ObjectType::JamJarPink:
        case ObjectType::JamJarYellow:
        case ObjectType::JamJarRed:
        case ObjectType::JamJarOrange:
        case ObjectType::JamJarPurple: return Card::Jar;
        case ObjectType::StoneSquare:
        case ObjectType::StoneCylinder: return Card::Stone;
        case ObjectType::BoxSquare: return Card::BoxSquare;
        case ObjectType::BoxCylinder: return Card::BoxCylinder;
        case ObjectType::Tnt: return Card::Tnt;
        case ObjectType::IceSquare:
        case ObjectType::IceCylinder: return Card::Ice;
        default: return Card::None;
    }
}

bool GenericItemTutorial::ShouldPlay(const LevelData& levelData) {
    const auto& seen = SaveData::TutorialProgress().genericItemTutorialsDone;
    for (const ObjectType objectType : levelData.GetDistinctObjectTypes()) {
        const auto type = GenericItemTutorialMap::GetTutorialTypeToShow(objectType);
        if (type == GenericItemTutorialType::None || std::ranges::count(seen, type) > 0) continue;
        // Only the first unseen family is taken; another one in the same level waits for a later
        // check.
        _nextTypeToPlay = type;
        return true;
    }
    return false;
}

void GenericItemTutorial::Play(TutorialManager& manager, StepCallback) {
    const auto type = std::exchange(_nextTypeToPlay, GenericItemTutorialType::None);
    const auto& rows = Resources::Load<GenericItemTutorialData>(GenericItemTutorialData::ResourceName).items;
    const auto row = std::ranges::find(rows, type, &GenericItemTutorialDataItem::type);
    // Leaves before the family is recorded, and tells the manager so that it can start another
    // tutorial.
    if (row == rows.end()) return manager.OnTutorialEnd();

    SaveData::TutorialProgress().genericItemTutorialsDone.push_back(type);
    SaveService::HandleChange(SaveBehaviour::SaveNow);

    itemTitle->SetText(row->title);
    itemIcon->SetSprite(row->itemSprite);
    descriptionText->SetText(WithLineBreaks(row->description));
    descriptionText->RebuildMesh();
    ShowCard(manager);
}

}  // namespace zb
