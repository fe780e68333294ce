// The diary's objects: the two main tabs, the quest log with its active and completed lists, the
// story book's chapter list and the page reader (messages float on the scene's notice).
#include "game/content/GameTuning.h"
#include "game/inventory/DiaryWindow.h"
#include "game/level/Level.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MenuWindowBuilders.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
using engine::Vec2;

// Slicing stretches only the middle of the sprite and keeps its corners unscaled, so one small
// picture can back a row, a panel or the whole reader. The image is returned so a caller can also
// turn off its raycast target.
engine::Image& Sheet(engine::RectTransform& rect, const char* sprite, float border) {
    auto& image = ui::Picture(rect, sprite);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = border;
    return image;
}

// Makes one blank row inside `container` and returns its item with the picture, name and
// description already wired. The quest panel keeps this function as its row maker, so no row
// exists until it is called.
QuestDiaryItem& MakeQuestRow(engine::SceneObject& container) {
    auto& row = ui::Element(container, "QuestItem", {0.5f, 1}, {0, 0}, {860, 220});
    Sheet(row, "Sprites/UI/panel_dark.svg", 50).raycastTarget = false;
    auto& item = row.Owner().AddComponent<QuestDiaryItem>();
    auto& slot = ui::Element(row.Owner(), "Picture", {0, 0.5f}, {24, 0}, {170, 170});
    ui::Picture(slot, "Sprites/UI/slot.svg").raycastTarget = false;
    auto& picture =
        ui::Picture(ui::Element(slot.Owner(), "Image", {0.5f, 0.5f}, {0, 0}, {116, 116}), "");
    // Item pictures of other proportions fit inside the 116 square instead of being stretched to
    // it.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    item.image = picture;
    item.questName = ui::Label(ui::Element(row.Owner(), "Name", {0, 1}, {220, -18}, {610, 64}), "",
                               44, ui::kGold, engine::TextAnchor::MiddleLeft);
    // In the 220-high row the name ends 82 below the top, and this text runs from 86 to 202, so
    // the two never overlap.
    item.questDesc = ui::Paragraph(ui::Element(row.Owner(), "Desc", {0, 1}, {220, -86}, {610, 116}),
                                   "", 34, ui::kParchment, engine::TextAnchor::UpperLeft);
    return item;
}

StoryDiaryItem& MakeChapterRow(engine::SceneObject& container) {
    auto& row = ui::Element(container, "ChapterItem", {0.5f, 1}, {0, 0}, {860, 150});
    // Unlike the quest row's sheet, this one stays a raycast target, because the Button added to
    // the same object below needs a picture that receives the press.
    Sheet(row, "Sprites/UI/panel_dark.svg", 50);
    auto& item = row.Owner().AddComponent<StoryDiaryItem>();
    ui::Picture(ui::Element(row.Owner(), "Book", {0, 0.5f}, {24, 0}, {96, 96}),
                "Sprites/UI/icon_diary.svg")
        .raycastTarget = false;
    item.itemTitle =
        ui::Paragraph(ui::Element(row.Owner(), "Title", {0, 0.5f}, {140, 0}, {690, 120}), "", 42,
                      ui::kParchment, engine::TextAnchor::MiddleLeft);
    // Created after the book and the title so that it lies over both and dims the whole row. It is
    // left active here; the item holds its object to switch it.
    auto& block = ui::Fill(row.Owner(), "Block");
    // The shade and the lock let presses through, so a tap on a blocked row still reaches the
    // row's button and calls OnPress.
    ui::Picture(block, "", engine::Color{0, 0, 0, 0.55f}).raycastTarget = false;
    ui::Picture(ui::Element(block.Owner(), "Lock", {1, 0.5f}, {-30, 0}, {72, 84}),
                "Sprites/UI/lock.svg")
        .raycastTarget = false;
    item.blockContainer = block.Owner();
    // The captured item sits on the same object as the button, so the reference lasts as long as
    // the button does.
    row.Owner().AddComponent<engine::Button>().onClick.Subscribe([&item] { item.OnPress(); });
    return item;
}

// The button's own object must carry an Image, because the result is dereferenced without a null
// check.
engine::Image& TabPicture(engine::Button& button) {
    return *button.Owner().GetComponent<engine::Image>();
}

// Which page each floor of a dungeon tells, as its floors are authored.
ChapterTextAssignement Assignement(const std::vector<const Level*>& floors, int chapter) {
    // The two lists run in parallel, with one entry in each per floor. For chapter 1, floors of
    // chapter 1 (page 4), null and chapter 2 give levels 1, 2, 3 and pages 4, -1, -1.
    ChapterTextAssignement pages;
    for (size_t i = 0; i < floors.size(); ++i) {
        // Floors are numbered from 1 here, while the saved floor key counts from 0.
        pages.level.push_back(static_cast<std::int32_t>(i + 1));
        const Level* floor = floors[i];
        pages.assignedChptText.push_back(floor != nullptr && floor->AssignedChapter() == chapter
                                             ? floor->ChapterTextNumber()
                                             : -1);
    }
    return pages;
}

void BuildQuestPanel(DiaryWindowController& window, engine::SceneObject& area) {
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    auto& rect = ui::Fill(area, "QuestPanel");
    auto& panel = rect.Owner().AddComponent<QuestDiaryPanel>();
    window.questPanel = panel;
    // Two tabs 410 wide, centred at -215 and 215, leave a gap of 20 between them.
    auto& activeTab = ui::CaptionButton(rect.Owner(), "ActiveQuests", {0.5f, 1}, {-215, 0},
                                        {410, 100}, btns.btn_active, 44);
    auto& passedTab = ui::CaptionButton(rect.Owner(), "PassedQuests", {0.5f, 1}, {215, 0},
                                        {410, 100}, btns.btn_passed, 44);
    panel.btnActiveQuests = TabPicture(activeTab);
    panel.btnPassedQuests = TabPicture(passedTab);
    activeTab.onClick.Subscribe([&panel] { panel.OnBtnActiveQuests(); });
    passedTab.onClick.Subscribe([&panel] { panel.OnBtnPassedQuests(); });
    // The list starts 20 below the tabs and ends at 1250, level with the end of the chapter list
    // and inside the 1260-high page area.
    auto& listArea = ui::Element(rect.Owner(), "List", {0.5f, 1}, {0, -120}, {900, 1130});
    panel.itemsContainer = ui::ScrollList(listArea, "Quests", 16).Owner();
    panel.templateItem = MakeQuestRow;
    // Shares the list's space and is left active here; the panel receives the whole object so it
    // can switch the hint.
    auto& hint = ui::Element(rect.Owner(), "Empty", {0.5f, 1}, {0, -300}, {780, 200});
    ui::Paragraph(hint, LanguageHelper::Required().labels.diary_empty, 42, ui::kDarkInk,
                  engine::TextAnchor::MiddleCenter);
    panel.emptyHint = hint.Owner();
}

void BuildStoryPanel(DiaryWindowController& window, engine::SceneObject& area) {
    auto& rect = ui::Fill(area, "StoryPanel");
    auto& panel = rect.Owner().AddComponent<StoryDiaryPanel>();
    window.storyPanel = panel;
    auto& listArea = ui::Element(rect.Owner(), "List", {0.5f, 1}, {0, 0}, {900, 1250});
    panel.itemsContainer = ui::ScrollList(listArea, "Chapters", 16).Owner();
    panel.templateItem = MakeChapterRow;
    const GameTuning& tuning = GameContent::Get().Tuning();
    // The empty first entry makes the index equal the chapter number: entry 2 holds the pages of
    // dungeon2Levels.
    panel.assignements = {ChapterTextAssignement{}, Assignement(tuning.dungeon1Levels, 1),
                          Assignement(tuning.dungeon2Levels, 2),
                          Assignement(tuning.dungeon3Levels, 3)};
    // Both panels fill the same area, so the story side starts hidden and the quest side is left
    // showing.
    rect.Owner().SetActive(false);
}

// The page reader covers the sheet while a chapter is read.
StoryPageReader& BuildReader(engine::SceneObject& sheet) {
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    auto& rect = ui::Fill(sheet, "StoryReader");
    // Stays a raycast target, so presses beside the reader's buttons do not fall through to the
    // tabs and lists it covers.
    Sheet(rect, "Sprites/UI/panel_dark.svg", 90);
    auto& reader = rect.Owner().AddComponent<StoryPageReader>();
    reader.title = ui::Label(ui::Element(rect.Owner(), "Title", {0.5f, 1}, {0, -70}, {760, 100}),
                             "", 64, ui::kGold);
    reader.title->outline = ui::kShadow;
    reader.description =
        ui::Paragraph(ui::Element(rect.Owner(), "Line", {0.5f, 0.5f}, {0, 80}, {820, 900}), "", 48,
                      ui::kParchment, engine::TextAnchor::MiddleCenter);
    auto& next = ui::CaptionButton(rect.Owner(), "Next", {0.5f, 0}, {170, 90}, {400, 120},
                                   btns.btn_next, 50);
    // Despite the field's name, this is the caption of the Next button, whose press calls Hide.
    reader.btnBackText = ui::CaptionOf(next);
    next.onClick.Subscribe([&reader] { reader.Hide(); });
    auto& skip = ui::CaptionButton(rect.Owner(), "Skip", {0.5f, 0}, {-250, 90}, {300, 120},
                                   btns.btn_skip, 46);
    reader.btnSkip = skip.Owner();
    skip.onClick.Subscribe([&reader] { reader.Skip(); });
    rect.Owner().SetActive(false);
    return reader;
}
}  // namespace

engine::Window& BuildDiaryWindow(engine::Scene& scene, bool duringPlay) {
    const LanguageHelper& texts = LanguageHelper::Required();
    ui::WindowFrame frame = ui::WindowShell(scene, "DiaryWindow", texts.btns.btn_diary);
    auto& window = frame.root->AddComponent<DiaryWindowController>();
    // One flag drives both settings: a diary built for a floor pauses the game while open, and the
    // menu's does not.
    window.duringPlay = duringPlay;
    window.pausesGame = duringPlay;
    frame.close->onClick.Subscribe([&window] { window.Hide(); });
    engine::SceneObject& sheet = frame.panel->Owner();

    auto& questTab = ui::CaptionButton(sheet, "QuestTab", {0.5f, 1}, {-220, -165}, {420, 110},
                                       texts.labels.diary_quests, 48);
    auto& storyTab = ui::CaptionButton(sheet, "StoryTab", {0.5f, 1}, {220, -165}, {420, 110},
                                       texts.labels.diary_story, 48);
    window.questTab = TabPicture(questTab);
    window.storyTab = TabPicture(storyTab);
    questTab.onClick.Subscribe([&window] { window.OnQuest(); });
    storyTab.onClick.Subscribe([&window] { window.OnStory(); });

    auto& area = ui::Element(sheet, "Pages", {0.5f, 1}, {0, -300}, {900, 1260});
    BuildQuestPanel(window, area.Owner());
    BuildStoryPanel(window, area.Owner());

    // Built after the tabs and pages so that it lies over them.
    StoryPageReader& reader = BuildReader(sheet);
    // BuildStoryPanel sets `storyPanel`, so it must run before this line.
    window.storyPanel->reader = reader;

    // The window is handed over closed; the panels' own active flags are separate and take effect
    // once the root is shown.
    frame.root->SetActive(false);
    return window;
}

engine::Window& BuildDiaryWindow(engine::Scene& scene) {
    return BuildDiaryWindow(scene, false);
}

}  // namespace game
