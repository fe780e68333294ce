#include "game/scenes/CardTemplate.h"

#include "engine/ui/TapTarget.h"

namespace game {

namespace {

constexpr float W = kCardWidth;
constexpr float H = kCardHeight;

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, std::string name, std::string picture,
                               engine::Vec2 at, engine::Vec2 size, int order) {
    engine::SceneObject& o = parent.CreateChild(std::move(name));
    o.localPosition = {at.x, at.y, 0};
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = std::move(picture);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

// Text starts as a single line with a dark outline; a caller that wants otherwise changes the
// returned component.
engine::WorldText& Text(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                        engine::Vec2 size, float fontSize, int order) {
    engine::SceneObject& o = parent.CreateChild(std::move(name));
    o.localPosition = {at.x, at.y, 0};
    auto& t = o.AddComponent<engine::WorldText>();
    t.size = size;
    t.fontSize = fontSize;
    t.sortingOrder = order;
    t.wrap = false;
    t.outline = {0, 0, 0, 0.85f};
    return t;
}

// A badge over one of the frame's sockets: child 0 the picture, child 1 the number, as tall as
// the hero's own numbers and outlined so it reads over any picture.
engine::SceneObject& Box(engine::SceneObject& body, std::string name, std::string picture,
                         float x) {
    engine::SceneObject& box = body.CreateChild(std::move(name));
    box.localPosition = {x, -0.4f * H, 0};
    Sprite(box, "Badge", std::move(picture), {0, 0}, {0.34f * W, 0.34f * W}, 12);
    auto& value = Text(box, "Value", {0, 0.01f}, {0.5f * W, 0.32f * W}, kCardNumberSize, 13);
    value.minFontSize = kCardNumberSize * 0.7f;  // three digits
    value.color = engine::Color::White();
    value.outline = {0.08f, 0.02f, 0.02f, 1};
    box.SetActive(false);
    return box;
}

}  // namespace

Tile& MakeCard(engine::SceneObject& parent) {
    engine::SceneObject& card = parent.CreateChild("Tile");
    Tile& tile = card.AddComponent<Tile>();
    auto& tap = card.AddComponent<engine::TapTarget>();
    tap.size = {W, H};
    tap.sortingOrder = 10;
    engine::Ref<Tile> ref(tile);
    tap.OnTap.Subscribe([ref] {
        if (ref) {
            ref->OnPress();
        }
    });

    // Effects punch and shake this object; the flip narrows the body under it; the card itself
    // is what deals, moves and the boss's entrance scale.
    engine::SceneObject& effects = card.CreateChild("Effects");
    tile.effects = effects;
    engine::SceneObject& body = effects.CreateChild("Body");
    tile.body = body;
    engine::SceneObject& outline = body.CreateChild("Outline");
    Sprite(outline, "Glow", "Sprites/Cards/outline.svg", {0, 0}, {1.2f * W, 1.2f * H * 320 / 336},
           9);
    tile.outlineContainer = outline;
    tile.background = Sprite(body, "Back", "Sprites/Cards/back.svg", {0, 0}, {W, H}, 10);
    tile.foreground = Sprite(body, "Frame", "Sprites/Cards/frame_monster.svg", {0, 0}, {W, H}, 10);
    tile.sprite = Sprite(body, "Face", "", {0, 0.121f * H}, {0.6f * W, 0.6f * W}, 11);
    // The name fits its plate: long names shrink, and the longest take two lines.
    auto& name =
        Text(body, "Name", {0, -0.275f * H}, {kCardNameBox.x, kCardNameBox.y}, kCardNameSize, 13);
    name.minFontSize = kCardNameMinSize;
    name.wrap = true;
    name.lineSpacing = 0.9f;
    name.color = engine::Color::FromHex(0xF3E6C8);
    tile.objectName = name;
    tile.healthBox = Box(body, "HealthBox", "Sprites/Cards/badge_health.svg", -0.32f * W);
    tile.attackBox = Box(body, "AttackBox", "Sprites/Cards/badge_attack.svg", 0.32f * W);
    engine::SceneObject& boss = body.CreateChild("BossPanel");
    Sprite(boss, "Banner", "Sprites/Cards/boss_panel.svg", {0, 0}, {W, H}, 12);
    boss.SetActive(false);
    tile.bossPanel = boss;

    // The bubble covers the top of the card's own picture: never the numbers or the name of
    // this card or the one above, never the top bar, and narrower than the step between two
    // columns so neighbours talking at once keep apart. It is not narrowed by the flip.
    engine::SceneObject& speech = card.CreateChild("Speech");
    speech.localPosition = {0, kBubbleCentreY, 0};
    Sprite(speech, "Bubble", "Sprites/UI/speech_bubble.svg", {0, 0}, kBubbleSize, 700);
    auto& line = Text(speech, "Line", {0, 0.05f * H}, {kBubbleSize.x * 0.88f, kBubbleSize.y * 0.7f},
                      0.15f, 701);
    line.minFontSize = 0.1f;
    line.wrap = true;
    line.color = engine::Color::FromHex(0x2B1D12);
    line.outline = engine::Color::Clear();
    auto& bubble = speech.AddComponent<SpeechBubble>();
    bubble.text = line;
    tile.speechContainer = bubble;
    speech.SetActive(false);
    return tile;
}

}  // namespace game
