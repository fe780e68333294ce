// Contact sheet of the packaged pictures: every card, item, hero, weapon and spell picture of the
// data and every interface picture, drawn through the game's own picture loader, each twice (alone
// at 128 px, and as the card or icon it becomes at the small size a phone shows), with its asset
// and picture name under it. Exits 1 when a picture named by the data cannot be drawn.
//
//   contact_sheet [--data DIR] [--out FILE.png] [--only TEXT] [--columns N]
//
// --only keeps the pictures whose asset or picture name holds TEXT; --columns sets the width.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/content/DefinitionsLoader.h"
#include "sdl/Fonts.h"
#include "sdl/Pictures.h"
#include "sdl/SdlLibraries.h"

namespace {

// One picture to show: its owner, its name in the data, and how the game frames it.
struct Entry {
    std::string asset;
    std::string sprite;
    std::string frame;    // the card frame drawn under a card face; empty for icons
    bool button = false;  // a glyph of a round button, shown on one
    bool fighter = false;
    float health = 0;
    float attack = 0;
};

struct Section {
    std::string title;
    std::vector<Entry> entries;
};

constexpr int kCellW = 270;
constexpr int kCellH = 200;
constexpr int kPicture = 128;
constexpr int kCardW = 100;  // the width of a card on a phone's board
constexpr int kCardH = 140;
constexpr int kMargin = 16;
constexpr int kTitleH = 44;

const SDL_Color kText{235, 228, 214, 255};
const SDL_Color kDim{150, 144, 134, 255};

Entry Icon(std::string asset, std::string sprite) {
    Entry entry;
    entry.asset = std::move(asset);
    entry.sprite = std::move(sprite);
    return entry;
}

std::vector<Section> Collect(const game::Definitions& defs, const std::filesystem::path& data) {
    std::vector<Section> sections;
    const auto card = [](const game::TileData& data) {
        Entry entry = Icon(data.AssetName(), data.ObjectSprite());
        entry.frame = data.ForegroundImg();
        if (const auto* monster = dynamic_cast<const game::MonsterData*>(&data)) {
            entry.fighter = true;
            entry.health = monster->Health();
            entry.attack = monster->Attack();
        } else if (const auto* quest = dynamic_cast<const game::QuestMonsterData*>(&data)) {
            entry.fighter = true;
            entry.health = quest->Health();
            entry.attack = quest->Attack();
        }
        return entry;
    };
    Section cards{"Cards", {}};
    const auto addAll = [&](const auto& list) {
        for (const auto* data : list) {
            cards.entries.push_back(card(*data));
        }
    };
    addAll(defs.Monsters());
    addAll(defs.Bosses());
    addAll(defs.QuestMonsters());
    addAll(defs.NPCs());
    addAll(defs.Chests());
    addAll(defs.Piles());
    addAll(defs.Traps());
    addAll(defs.Coins());
    addAll(defs.Drinkables());
    sections.push_back(std::move(cards));

    Section items{"Items", {}};
    for (const game::InventoryItemData* item : defs.InventoryItems()) {
        items.entries.push_back(Icon(item->AssetName(), item->ObjectSprite()));
    }
    sections.push_back(std::move(items));
    Section heroes{"Heroes and weapons", {}};
    for (const game::Character* hero : defs.Characters()) {
        heroes.entries.push_back(Icon(hero->AssetName(), hero->CharacterSprite()));
    }
    for (const game::Weapon* weapon : defs.AllWeapons()) {
        heroes.entries.push_back(Icon(weapon->AssetName(), weapon->WeaponSprite()));
    }
    sections.push_back(std::move(heroes));
    Section spells{"Spells and badges", {}};
    for (const game::SpellData* spell : defs.Spells()) {
        spells.entries.push_back(Icon(spell->AssetName(), spell->ObjectSprite()));
    }
    spells.entries.push_back(Icon("health badge", "Sprites/Cards/badge_health.svg"));
    spells.entries.push_back(Icon("attack badge", "Sprites/Cards/badge_attack.svg"));
    spells.entries.push_back(Icon("coin icon", "Sprites/UI/coin_icon.svg"));
    spells.entries.push_back(Icon("rune icon", "Sprites/UI/rune_icon.svg"));
    sections.push_back(std::move(spells));

    // Every interface picture the scenes place, in name order.
    Section interface {
        "Interface", {}
    };
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(data / "Sprites" / "UI")) {
        if (file.path().extension() == ".svg") {
            names.push_back(file.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Entry entry = Icon(name.substr(0, name.size() - 4), "Sprites/UI/" + name);
        entry.button = name.starts_with("icon_");
        interface.entries.push_back(std::move(entry));
    }
    sections.push_back(std::move(interface));
    return sections;
}

class Sheet {
public:
    Sheet(sdl::Pictures& pictures, sdl::Fonts& fonts, int w, int h)
        : pictures(pictures),
          fonts(fonts),
          canvas(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, 38, 35, 33));
    }

    // Draws `sprite` fitted into the box, keeping its proportions; false when it cannot be drawn.
    bool Picture(const std::string& sprite, SDL_Rect box) {
        const auto natural = pictures.NaturalSize(sprite);
        if (!natural || natural->w <= 0 || natural->h <= 0) {
            return false;
        }
        const double scale = std::min(static_cast<double>(box.w) / natural->w,
                                      static_cast<double>(box.h) / natural->h);
        const int w = std::max(1, static_cast<int>(natural->w * scale + 0.5));
        const int h = std::max(1, static_cast<int>(natural->h * scale + 0.5));
        sdl::SurfacePtr surface = pictures.Load(sprite, w, h);
        if (!surface) {
            return false;
        }
        SDL_Rect at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(surface.get(), nullptr, canvas.get(), &at);
        return true;
    }

    void Fill(SDL_Rect box, SDL_Color color) {
        SDL_FillRect(canvas.get(), &box, SDL_MapRGB(canvas->format, color.r, color.g, color.b));
    }

    // Text with its left edge at x (or centred on x), cut to `maxW`.
    void Label(const std::string& text, int x, int y, int size, bool bold, SDL_Color color,
               int maxW, bool centred = false) {
        sdl::SurfacePtr line(TTF_RenderUTF8_Blended(fonts.Text(size, bold), text.c_str(), color));
        if (!line) {
            return;
        }
        SDL_Rect source{0, 0, std::min(line->w, maxW), line->h};
        SDL_Rect at{centred ? x - source.w / 2 : x, y, source.w, source.h};
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(line.get(), &source, canvas.get(), &at);
    }

    // The card as the board shows it: frame, face picture in the frame's window, and for a
    // fighter the health and attack badges with their numbers. Positions are the frame's own
    // layout in its 200 x 280 units.
    bool Card(const Entry& entry, int x, int y) {
        const double unit = kCardW / 200.0;
        const auto at = [&](double cx, double cy, double size) {
            const int s = static_cast<int>(size * unit);
            return SDL_Rect{x + static_cast<int>(cx * unit) - s / 2,
                            y + static_cast<int>(cy * unit) - s / 2, s, s};
        };
        bool ok = Picture(entry.frame, {x, y, kCardW, kCardH});
        ok = Picture(entry.sprite, at(100, 106, 150)) && ok;
        if (entry.fighter) {
            const std::pair<const char*, float> badges[] = {
                {"Sprites/Cards/badge_health.svg", entry.health},
                {"Sprites/Cards/badge_attack.svg", entry.attack}};
            for (int i = 0; i < 2; ++i) {
                const SDL_Rect badge = at(i == 0 ? 36 : 164, 252, 56);
                ok = Picture(badges[i].first, badge) && ok;
                char number[16];
                std::snprintf(number, sizeof number, "%g", static_cast<double>(badges[i].second));
                Label(number, badge.x + badge.w / 2, badge.y + badge.h / 2 - 8, 13, true, kText,
                      badge.w, true);
            }
        }
        return ok;
    }

    bool Save(const std::filesystem::path& file) const {
        return IMG_SavePNG(canvas.get(), file.c_str()) == 0;
    }

private:
    sdl::Pictures& pictures;
    sdl::Fonts& fonts;
    sdl::SurfacePtr canvas;
};

struct Options {
    std::filesystem::path data;
    std::filesystem::path out = "contact_sheet.png";
    std::string only;
    int columns = 6;
};

int Run(const Options& options) {
    const int kColumns = options.columns;
    const game::Definitions defs = game::LoadDefinitions(options.data);
    std::vector<Section> sections = Collect(defs, options.data);
    for (Section& section : sections) {
        std::erase_if(section.entries, [&](const Entry& entry) {
            return entry.asset.find(options.only) == std::string::npos &&
                   entry.sprite.find(options.only) == std::string::npos;
        });
    }
    std::erase_if(sections, [](const Section& section) { return section.entries.empty(); });

    int height = kMargin;
    for (const Section& section : sections) {
        const int rows = (static_cast<int>(section.entries.size()) + kColumns - 1) / kColumns;
        height += kTitleH + rows * kCellH;
    }
    sdl::SdlLibraries libraries(sdl::SdlLibraries::Mode::Offscreen);
    sdl::Fonts fonts;
    sdl::Pictures pictures(options.data, fonts);
    Sheet sheet(pictures, fonts, kMargin * 2 + kColumns * kCellW, height + kMargin);

    std::vector<std::string> failed;
    int y = kMargin;
    for (const Section& section : sections) {
        sheet.Label(section.title, kMargin, y + 8, 24, true, kText, 800);
        y += kTitleH;
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            const Entry& entry = section.entries[i];
            const int x = kMargin + static_cast<int>(i % kColumns) * kCellW;
            const int top = y + static_cast<int>(i / kColumns) * kCellH;
            // A dark tile behind the lone picture: the cards' own window is dark too.
            sheet.Fill({x, top, kPicture, kPicture}, {22, 20, 19, 255});
            bool ok = sheet.Picture(entry.sprite, {x, top, kPicture, kPicture});
            if (!entry.frame.empty()) {
                ok = sheet.Card(entry, x + kPicture + 12, top) && ok;
            } else if (entry.button) {
                // A button glyph on the round button, at the size the game bar shows it.
                const SDL_Rect round{x + kPicture + 12, top + 14, 68, 68};
                ok = sheet.Picture("Sprites/UI/button_round.svg", round) && ok;
                ok = sheet.Picture(entry.sprite, {round.x + 15, round.y + 13, 38, 38}) && ok;
            } else {
                // An icon in a window or a slot is shown at about half a card's width.
                ok = sheet.Picture(entry.sprite, {x + kPicture + 12, top + 20, 56, 56}) && ok;
            }
            if (!ok) {
                failed.push_back(entry.asset + " (" + entry.sprite + ")");
            }
            sheet.Label(entry.asset, x, top + kCardH + 8, 15, true,
                        ok ? kText : SDL_Color{240, 80, 60, 255}, kCellW - 10);
            sheet.Label(entry.sprite, x, top + kCardH + 28, 12, false, kDim, kCellW - 10);
        }
        y += (static_cast<int>(section.entries.size()) + kColumns - 1) / kColumns * kCellH;
    }
    if (!sheet.Save(options.out)) {
        std::cerr << "contact_sheet: cannot write " << options.out << ": " << IMG_GetError()
                  << "\n";
        return 1;
    }
    for (const std::string& name : failed) {
        std::cerr << "contact_sheet: cannot draw " << name << "\n";
    }
    std::cout << options.out.string() << "\n";
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.data = std::filesystem::path(argv[0]).parent_path() / "data";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            options.columns = 0;
        } else if (arg == "--data") {
            options.data = argv[++i];
        } else if (arg == "--out") {
            options.out = argv[++i];
        } else if (arg == "--only") {
            options.only = argv[++i];
        } else if (arg == "--columns") {
            options.columns = std::atoi(argv[++i]);
        } else {
            options.columns = 0;
        }
        if (options.columns < 1 || options.columns > 40) {
            std::cerr << "usage: contact_sheet [--data DIR] [--out FILE.png] [--only TEXT] "
                         "[--columns N]\n";
            return 2;
        }
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "contact_sheet: " << error.what() << "\n";
        return 1;
    }
}
