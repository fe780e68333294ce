// The window our own adverts are shown in, built into the persistent scene so an advert stays up
// while the floors change beneath it.
#pragma once

#include "engine/services/HouseAds.h"

namespace engine {
class Scene;
}

namespace game {

class HouseAdvertWindow;

// Builds the closed advert window into `scene`; the presenter shows house adverts in it.
HouseAdvertWindow& BuildHouseAdvert(engine::Scene& scene);
engine::HouseAds::Presenter PresenterFor(HouseAdvertWindow& window);

}  // namespace game
