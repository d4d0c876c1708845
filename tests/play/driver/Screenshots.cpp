/*
 * Saves pictures of the running game, one at a time or as a sheet of shrunken ones, and prints a
 * line with the name and state hash for each. Both ways end in the same helper, so a run without a
 * shots folder still prints those lines. A strip's hash is that of the state after its last
 * picture.
 */
#include "play/driver/Screenshots.h"

#include <cstdio>

#include "engine/device/Screen.h"
#include "play/driver/Inspection.h"

namespace Play {

using namespace Engine;

namespace {

constexpr int kPicturesInARow = 6;

/// Names the picture with a hash of the state it shows, which is the same whether or not anything is drawn.
void Save(Driver& driver, const Image& image, const std::string& name) {
    std::printf("%s %s\n", name.c_str(), HashOfState().c_str());
    if (!driver.GetOptions().shotsFolder.empty()) image.SavePng(driver.GetOptions().shotsFolder + "/" + name + ".png");
}

void PasteShrunk(const Image& picture, Image& sheet, Vector2Int corner, Vector2Int size) {
    // An empty picture leaves its cell in the sheet's background colour.
    for (int y = 0; y < size.y && !picture.IsEmpty(); ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Half a pixel is added to sample at the middle of the target pixel: at a width of
            // 270, x = 0 reads at 0.5 / 270.
            const Color color = picture.GetPixelBilinear((x + 0.5f) / size.x, (y + 0.5f) / size.y);
            sheet.SetPixel(corner.x + x, corner.y + y, Color32::From(color));
        }
    }
}

}  // namespace

void SaveShot(Driver& driver, const std::string& name) {
    Save(driver, Screen::Capture(), name);
}

void SaveStrip(Driver& driver, const std::string& name, int count, const std::function<void()>& advance) {
    const Vector2Int cell = driver.GetOptions().size / 2;
    // Rounds up: 7 pictures give (7 + 5) / 6 = 2 rows.
    const int rows = (count + kPicturesInARow - 1) / kPicturesInARow;
    Image sheet(cell.x * std::min(count, kPicturesInARow), cell.y * rows, {0, 0, 0, 255});
    for (int i = 0; i < count; ++i) {
        if (i > 0) advance();
        // Rows are counted down from the highest y: of two rows, picture 0 goes to row 1 and
        // picture 6 to row 0.
        PasteShrunk(Screen::Capture(), sheet, cell * Vector2Int(i % kPicturesInARow, rows - 1 - i / kPicturesInARow),
                    cell);
    }
    Save(driver, sheet, name);
}

}  // namespace Play
