// The guide of the tutorial floor: tells the first two chapters, deals the tutorial deck, and walks
// the player through the chests, the knife skeletons, the sword skeleton's fireball scroll and
// the throw, each step with its text in the story window, a pointing finger and every other card
// blocked.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/board/Tile.h"

namespace game {

class Level;
class TileController;
class TileModel;

class TutorialFlowManager : public engine::Component {
public:
    static TutorialFlowManager* Instance() { return instance; }

    // Where the guide stands, for the bot and the tests; it only moves forward.
    enum class Step {
        Idle,            // not started
        Story,           // the chapters, the deal and the first text
        Chests,          // the finger on the chests
        Knives,          // the finger on the knife skeletons
        Pair,            // the finger on the sword and the knife skeleton
        SwordFight,      // the finger on the sword skeleton, whose loot is the fireball
        FireballButton,  // the finger on the fireball's button
        FireballTarget,  // the finger on the knife skeleton, waiting for the throw
        Ended,
    };

    void Init(const Level* tutorial, TileController* tileController,
              std::vector<TileModel*> models);
    void StartTutorialFlow();

    // What the other parts of the floor report while the tutorial is played.
    void OnStoryWindowHide();
    void OnShuffleEnded();
    void OnTileOpened(Tile& tile);
    void OnFireballCollected();
    void OnFireballSelected();
    // A fireball reached a monster: the guide ends and the floor plays on. The spell calls it.
    void OnFireballThrown();

    Step GetStep() const { return step; }
    bool IsTutorialEnded() const { return isTutorialEnded; }
    // The card or button the finger shows now; null when the finger is hidden.
    engine::SceneObject* PointedAt() const;
    engine::SceneObject* Finger() const { return fingerAnimContainer.Get(); }
    // The answer to a tap on a blocked card: the finger swells once where it points. False when
    // no finger shows.
    bool PulseFinger();

    // Set by the spell panel: puts the spell's button on the panel (and into the first free
    // slot of the save) and returns the button to point at. Without a panel the guide goes
    // from the fireball's text straight to its target.
    std::function<engine::SceneObject*(const std::string& spellName)> addSpellToPanel;

    // Set by the scene.
    engine::Ref<engine::SceneObject> fingerAnimContainer;
    engine::Ref<engine::SceneObject> introBack;

    const Level* tutorial = nullptr;
    TileController* tileController = nullptr;
    std::vector<TileModel*> models;
    std::vector<engine::Ref<Tile>> monstersObj;
    int storyWindowHandleCount = 0;
    int shuffleHandleCount = 0;
    int currentTileOpenStage = 0;
    engine::Ref<Tile> spellGetObj;
    engine::Ref<Tile> spellApplyObj;
    bool isTutorialEnded = false;

    // How long the finger's tap takes, one press and release.
    static constexpr float kTapSeconds = 0.9f;
    // Game seconds between the fireball's landing and the last text, so its burst is seen.
    static constexpr float kLandingSeconds = 0.6f;
    // A spell button is pointed at from a little below.
    static constexpr float kSpellButtonDrop = 0.4f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTapAnimation(const std::string& name1, const std::string& name2);
    void ShowTapAnimation(engine::SceneObject& tapObject, bool isSpellChoose);
    void StopFinger();
    void Focus(const engine::Ref<Tile>& tile);
    void Costyl();
    // The tutorial text of stage `index` in the story window; `hide` runs when it closes.
    void ShowStage(size_t index, std::function<void()> hide);
    // The chapter's title card, then its first page; the story window's close runs the guide.
    void ShowChapter(size_t chapter);
    bool TutorialPlaying() const;
    bool StillOnBoard(const engine::Ref<Tile>& tile, const TileModel* model) const;
    // The first entries of monstersObj that one turn can open.
    void KeepOpenable();
    // The finger on the first card of the step that is open and not used yet; hidden when none
    // is left.
    void PointAtNextToUse();

    Step step = Step::Idle;
    engine::Ref<engine::SceneObject> pointed;
    engine::Ref<engine::SceneObject> spellButton;  // set while the finger shows a spell button
    const TileModel* spellApplyModel = nullptr;
    const TileModel* spellGetModel = nullptr;
    // The cards of the current step, opened and waiting to be used (chests, knife skeletons).
    std::vector<std::pair<engine::Ref<Tile>, const TileModel*>> toUse;
    bool pointingToUse = false;  // the finger shows one of toUse
    static inline TutorialFlowManager* instance = nullptr;
};

}  // namespace game
