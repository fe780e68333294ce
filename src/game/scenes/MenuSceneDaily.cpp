// The daily reward: the cycle's window and the rating prompt (a claim shows in the loot window).
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/RateUsWindow.h"
#include "game/progression/FloatingNotice.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuSceneParts.h"

namespace game {

namespace {

// New slots are painted with kSlotColor and the window gets the same value as defaultColor, so the
// two cannot drift apart.
constexpr engine::Color kSlotColor = engine::Color::FromHex(0xB8A27A);
constexpr engine::Color kTodayColor = engine::Color::FromHex(0xFFE08A);

// One reward of the cycle: picture (child 0), name (1), today's outline (2), the claimed
// cover (3). The slot's own image is its background.
void RewardSlot(engine::SceneObject& container, int day, engine::Vec2 at) {
    // The day counts from zero in code and from one on screen: day 0 becomes "Day1" with the
    // number 1.
    auto& slot = ui::Element(container, "Day" + std::to_string(day + 1), {0.5f, 1}, at, {205, 300});
    auto& back = ui::Picture(slot, "Sprites/UI/slot.svg", kSlotColor);
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 40;
    engine::SceneObject& s = slot.Owner();
    ui::Picture(ui::Element(s, "Picture", {0.5f, 1}, {0, -30}, {130, 130}), "").preserveAspect =
        true;
    auto& name = ui::InkLabel(s, "Name", {0.5f, 0}, {0, 20}, {176, 120}, "", 36);
    name.settings.minSize = 20;
    name.color = ui::kParchment;
    auto& outline = ui::Fill(s, "Outline");
    // With the anchors stretched to the slot, the size is an addition to it: the outline of a 205
    // by 300 slot measures 233 by 328 and shows around the edges.
    outline.SetAnchors({0, 0}, {1, 1}).SetSize({28, 28});
    ui::Picture(outline, "Sprites/Cards/outline.svg", ui::kGold);
    auto& cover = ui::Fill(s, "Claimed");
    // Partly transparent, so the reward stays visible under the check mark.
    ui::Picture(cover, "Sprites/UI/slot.svg", engine::Color{0.1f, 0.08f, 0.05f, 0.6f});
    ui::Picture(ui::Element(cover.Owner(), "Check", {0.5f, 0.5f}, {0, 20}, {120, 120}),
                "Sprites/UI/check.svg")
        .preserveAspect = true;
    // Added last, as child 4, so that the child numbers 0 to 3 listed above stay right. Any
    // further part belongs after those four as well.
    ui::Label(ui::Element(s, "DayNumber", {0, 1}, {12, -8}, {60, 50}), std::to_string(day + 1), 34,
              ui::kGold, engine::TextAnchor::UpperLeft);
}

RateUsWindow& BuildRateUsWindow(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<RateUsWindow>(scene, "RateUsWindow");
    auto& panel = ui::Panel(window.Owner(), {900, 960});
    engine::SceneObject& p = panel.Owner();
    auto& stars = ui::Element(p, "Stars", {0.5f, 1}, {0, -90}, {560, 120});
    for (int i = 0; i < 5; ++i) {
        // Five stars at steps of 112 end at 4 * 112 + 110 = 558, just inside the 560 strip. They
        // are plain pictures; the answer is given through the three buttons.
        ui::Picture(ui::Element(stars.Owner(), "Star", {0, 0.5f}, {i * 112.0f, 0}, {110, 110}),
                    "Sprites/UI/star.svg")
            .preserveAspect = true;
    }
    ui::InkLabel(p, "Text", {0.5f, 1}, {0, -240}, {760, 220}, texts.labels.rate_us, 52);
    const engine::Ref<RateUsWindow> w(window);
    ui::TextButton(p, "Rate", {0.5f, 0}, {0, 250}, {560, 150}, texts.btns.btn_rate_rate,
                   [w] { w->OnBtnRate(); });
    // Later and Never sit 180 to either side of the middle; at 340 wide they leave 20 between
    // them.
    ui::TextButton(p, "Later", {0.5f, 0}, {-180, 80}, {340, 130}, texts.btns.btn_rate_later,
                   [w] { w->OnBtnLater(); });
    ui::TextButton(p, "Never", {0.5f, 0}, {180, 80}, {340, 130}, texts.btns.btn_rate_never,
                   [w] { w->OnBtnNever(); });
    return window;
}

}  // namespace

// Builds one slot per configured reward, in list order, so a slot's place in the container is also
// the index of its reward. The system at the end ties together the rewards, both windows and the
// notice.
DailyRewardSystem& BuildDailyReward(engine::Scene& scene, FloatingNotice& notice) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<DailyRewardWindow>(scene, "DailyRewardWindow");
    window.defaultColor = kSlotColor;
    window.outlineColor = kTodayColor;
    auto& panel = ui::Panel(window.Owner(), {960, 1080});
    ui::PanelTitle(panel, texts.labels.daily_reward);
    auto& slots = ui::Element(panel.Owner(), "Rewards", {0.5f, 1}, {0, -120}, {900, 700});
    window.itemsContainer = slots.Owner();
    const std::vector<DailyRewardItem>& rewards = GameContent::Get().DailyRewards();
    // Rows of four, the last row centred.
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / 4;
        // A full row holds 4 and the last one whatever remains. With 7 rewards the second row has
        // 3, so its x values are -222, 0 and 222, while the full row gets -333, -111, 111 and 333.
        const int inRow = std::min(4, count - row * 4);
        const float x = (static_cast<float>(i % 4) - (inRow - 1) / 2.0f) * 222;
        // Rows step down by 330. Two rows take 330 + 300 = 630 of the 700 available; a third would
        // need 960 and a taller panel.
        RewardSlot(slots.Owner(), i, {x, -static_cast<float>(row) * 330});
    }
    const engine::Ref<DailyRewardWindow> w(window);
    ui::TextButton(panel.Owner(), "Claim", {0.5f, 0}, {0, 60}, {520, 150}, texts.btns.btn_claim,
                   [w] { w->OnBtnClaim(); });

    // The system gets an object of its own, apart from the window's root, which WindowRoot leaves
    // inactive.
    auto& system = scene.CreateObject("DailyRewardSystem").AddComponent<DailyRewardSystem>();
    // The same list the slots were made from, so slots and rewards agree in number and order.
    system.rewards = rewards;
    system.dailyRewardWindow = window;
    system.rateUsWindow = BuildRateUsWindow(scene);
    system.notice = notice;
    return system;
}

}  // namespace game
