// Adverts of our own, made on the device: nothing is fetched or sent and nothing tracks the
// player. A load takes a short real-time delay (or always fails, to try the failure paths by
// hand); showing hands the advert to the game's presenter, which puts it on screen and reports
// its moments through the Showing handle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/services/Ads.h"

namespace engine {

class HouseAds final : public Ads {
public:
    // One advert on screen. Each moment is reported once, in order: opened, earned (rewarded
    // adverts only, and only before closing), closed. The handle may outlive the service.
    class Showing {
    public:
        Showing(AdKind kind, AdCallbacks callbacks)
            : kind_(kind), callbacks_(std::move(callbacks)) {}
        AdKind Kind() const { return kind_; }
        void Opened();
        void Earned();
        void Closed();
        bool HasEarned() const { return earned_; }
        bool IsClosed() const { return closed_; }

    private:
        AdKind kind_;
        AdCallbacks callbacks_;
        bool opened_ = false;
        bool earned_ = false;
        bool closed_ = false;
    };
    using Presenter = std::function<void(std::shared_ptr<Showing>)>;

    struct Settings {
        // Real seconds from a request to the advert being ready (or failing).
        double loadSeconds = 0.8;
        bool failEveryLoad = false;
    };

    HouseAds(Presenter presenter, Settings settings);

    void Load(AdKind kind, const std::string& unitId, AdCallbacks callbacks) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;
    void Update(double realSeconds) override;
    double SecondsUntilDue(double realSeconds) const override;

private:
    enum class State { None, Loading, Loaded };
    struct KindSlot {
        State state = State::None;
        std::optional<double> since;  // real time the request was first seen by Update
        AdCallbacks callbacks;
    };

    Presenter presenter_;
    Settings settings_;
    std::array<KindSlot, 2> slots_;
};

}  // namespace engine
