// The advert identifiers the game uses with the advertising service. They name advert units; they
// are settings, not secrets. Our own adverts need no account, so the units only tell the game's
// own from the ones for trying the adverts out.
#pragma once

namespace game {

struct AdsValues {
    // Belongs to the service's set-up; the game's code does not read it.
    static constexpr const char* APP_ID = "torchdeep-house";
    static constexpr const char* INTERSTITIAL_ID = "torchdeep-house/interstitial";
    static constexpr const char* REWARDED_ID = "torchdeep-house/rewarded";
    static constexpr const char* INTERSTITIAL_TEST_ID = "torchdeep-house/test-interstitial";
    static constexpr const char* REWARDED_TEST_ID = "torchdeep-house/test-rewarded";
};

}  // namespace game
