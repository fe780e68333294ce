// The story chapters and the tutorial stages of the player's language, as their catalogue files
// lay them out: pages of lines the story and tutorial windows show one after another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace game {

// One page of a chapter.
struct TR_ChapterText {
    std::vector<std::string> text;
};
TORCHDEEP_JSON_FIELDS(TR_ChapterText, text)

struct TR_Chapter {
    std::int32_t chapterNumber = 0;
    std::string chapterTitle;
    std::vector<TR_ChapterText> chapterText;
};
TORCHDEEP_JSON_FIELDS(TR_Chapter, chapterNumber, chapterTitle, chapterText)

struct TR_Story {
    std::vector<TR_Chapter> chapters;
};
TORCHDEEP_JSON_FIELDS(TR_Story, chapters)

struct TR_TutorialStage {
    std::vector<std::string> text;
};
TORCHDEEP_JSON_FIELDS(TR_TutorialStage, text)

struct TR_Tutorial {
    std::vector<TR_TutorialStage> stages;
};
TORCHDEEP_JSON_FIELDS(TR_Tutorial, stages)

}  // namespace game
