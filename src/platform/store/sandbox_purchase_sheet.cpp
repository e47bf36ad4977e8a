#include "platform/store/sandbox_purchase_sheet.h"

#include <fmt/core.h>

#include "platform/input/screen.h"
#include "platform/stand_in/sandbox_ui.h"

namespace zb {
namespace {

using namespace sandbox;

constexpr float SheetHeight = 1220;
/// The lower corners lie below the screen.
constexpr float CornerRadius = 64;

void BuildProduct(SceneObject& sheet, const SandboxListing& listing, float y) {
    constexpr float TileSize = 250;
    constexpr float TextWidth = ColumnWidth - TileSize - 44;
    constexpr float TextX = (ColumnWidth - TextWidth) / 2;

    Image& tile = Plate(sheet, Vec2(TileSize), {(TileSize - ColumnWidth) / 2, y}, Mist);
    Picture(tile.Object(), listing.picture, Vec2(TileSize - 40), {0, 0});
    Text(sheet, listing.product.title, {.size = 68, .color = Ink, .align = TextAlign::Left}, {TextWidth, 100},
         {TextX, y + 62});
    Text(sheet, listing.description, {.size = 42, .color = Muted, .align = TextAlign::Left, .wraps = true},
         {TextWidth, 130}, {TextX, y - 52});
}

void BuildTotal(SceneObject& sheet, const Price& price, float y) {
    constexpr Vec2 Line{ColumnWidth - 80, 90};
    SceneObject& row = Plate(sheet, {ColumnWidth, 140}, {0, y}, Mist).Object();
    Text(row, "Test card, never charged", {.size = 42, .color = Muted, .align = TextAlign::Left}, Line,
         {0, 0});
    Text(row, fmt::format("${:.2f}", price.Amount()), {.size = 68, .color = Ink, .align = TextAlign::Right},
         Line, {0, 0});
}

}  // namespace

void ShowSandboxPurchaseSheet(const SandboxListing& listing, std::function<void(SheetAnswer)> onAnswer) {
    SceneObject& screen = CreateScreen("SandboxStore", Transparent);
    Image& paper = Plate(screen, {Screen::Width, SheetHeight},
                         {0, (SheetHeight - Screen::Height) / 2 - CornerRadius}, Paper, CornerRadius);
    SceneObject& sheet = paper.Object();
    Text(sheet, "Store", {.size = 56, .color = Ink, .align = TextAlign::Left}, {ColumnWidth, 90}, {0, 510});
    SandboxTag(sheet, 510);
    BuildProduct(sheet, listing, 290);
    BuildTotal(sheet, listing.product.price, 50);

    const auto answer = [&](SheetAnswer given) {
        return [&screen, onAnswer, given] {
            CloseScreen(screen);
            onAnswer(given);
        };
    };
    constexpr Vec2 HalfSize{ColumnWidth / 2 - 15, 150};
    constexpr float HalfX = (ColumnWidth - HalfSize.x) / 2;
    Button(sheet, "Confirm purchase", {0, -170}, {}, answer(SheetAnswer::Confirm));
    Button(sheet, "Cancel purchase", {-HalfX, -350}, {Mist, Ink, HalfSize}, answer(SheetAnswer::Cancel));
    Button(sheet, "Decline payment", {HalfX, -350}, {Mist, Bad, HalfSize}, answer(SheetAnswer::Decline));
    SlideIn(paper, 120);
}

}  // namespace zb
