// The browser's store: every committed write asks once for a copy to the browser's storage (a
// batch once, after its commit), and a storage the browser refuses is told as an unwritable store.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/MemoryPrefs.h"
#include "web/SyncedPrefs.h"

namespace {

using Log = std::vector<std::string>;

// A store that notes what reaches it, batches included, into the shared log.
class NotingPrefs final : public engine::Prefs {
public:
    // Keeps a reference, so the log must outlive the store. Values go to a MemoryPrefs, so reads
    // give real answers, and reads are not logged.
    explicit NotingPrefs(Log& log) : log(log) {}
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override {
        return values.GetInt(key, fallback);
    }
    void SetInt(const std::string& key, std::int32_t value) override {
        log.push_back("set " + key);
        values.SetInt(key, value);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return values.GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        log.push_back("set " + key);
        values.SetString(key, value);
    }
    bool HasKey(const std::string& key) const override { return values.HasKey(key); }
    void DeleteKey(const std::string& key) override {
        log.push_back("delete " + key);
        values.DeleteKey(key);
    }
    void Flush() override { log.push_back("flush"); }
    // Hands the notice over and empties it in one go, so the store tells it once.
    std::optional<engine::StoreNotice> TakeNotice() override { return std::exchange(notice, {}); }
    bool StartOver() override {
        // Only noted: the stored values stay as they are.
        log.push_back("start over");
        return true;
    }

    std::optional<engine::StoreNotice> notice;

protected:
    void BeginBatch() override { log.push_back("begin"); }
    // The flag tells a batch that is kept from one that is undone, and the log shows which it was.
    void EndBatch(bool keep) override { log.push_back(keep ? "commit" : "roll back"); }

private:
    Log& log;
    engine::MemoryPrefs values;
};

// The order of members matters: the log is built before the store that refers to it, and both
// before the prefs that wrap them. The callbacks capture this, so a Fixture must stay where it was
// made.
struct Fixture {
    Log log;
    NotingPrefs store{log};
    // Read through the callbacks at the time of asking, so a test can set a problem after the
    // prefs are built.
    std::optional<std::string> startProblem;
    std::optional<std::string> syncProblem;
    web::SyncedPrefs prefs{store,
                           "/saves/prefs.sqlite",
                           {[this] { return startProblem; }, [this] { return syncProblem; },
                            [this] { log.push_back("sync"); }}};
};

// Each case compares the whole log, so a missing copy, a second one, or one asked for before the
// commit all fail.
TEST(SyncedPrefsTest, EachCommittedWriteAndEachOutermostBatchAsksForOneCopyAfterItsCommit) {
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> act;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"int", [](engine::Prefs& p) { p.SetInt("a", 1); }, {"set a", "sync"}},
        {"string", [](engine::Prefs& p) { p.SetString("s", "x"); }, {"set s", "sync"}},
        {"delete", [](engine::Prefs& p) { p.DeleteKey("a"); }, {"delete a", "sync"}},
        {"save point", [](engine::Prefs& p) { p.Flush(); }, {"flush", "sync"}},
        {"nested batch",
         [](engine::Prefs& p) {
             // A batch ends when its object leaves scope, so the braces in these cases decide
             // where the commit falls.
             const engine::Prefs::Batch outer(p);
             p.SetInt("a", 1);
             {
                 // The inner batch leaves no begin or commit of its own in the log; only the outer
                 // one reaches the store.
                 const engine::Prefs::Batch inner(p);
                 p.SetString("b", "x");
                 // On its own a flush asks for a copy, as the case above shows. Inside a batch it
                 // reaches the store, but the copy waits for the outer commit.
                 p.Flush();
             }
             p.DeleteKey("c");
         },
         {"begin", "set a", "set b", "flush", "delete c", "commit", "sync"}},
        {"two batches",
         [](engine::Prefs& p) {
             {
                 const engine::Prefs::Batch one(p);
                 p.SetInt("a", 1);
             }
             {
                 const engine::Prefs::Batch two(p);
                 p.SetInt("b", 2);
             }
         },
         {"begin", "set a", "commit", "sync", "begin", "set b", "commit", "sync"}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so no log carries over.
        Fixture f;
        c.act(f.prefs);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

TEST(SyncedPrefsTest, ReadsSeeTheStore) {
    Fixture f;
    f.prefs.SetInt("coins", 7);
    f.prefs.SetString("name", "Ash");
    EXPECT_EQ(f.prefs.GetInt("coins"), 7);
    EXPECT_EQ(f.prefs.GetString("name"), "Ash");
    EXPECT_TRUE(f.prefs.HasKey("coins"));
    // Asks the wrapped store directly: the fallback is 0, so a 7 can only come from the write
    // having passed through.
    EXPECT_EQ(f.store.GetInt("coins", 0), 7);
}

TEST(SyncedPrefsTest, AStorageTheBrowserRefusesIsToldOnceAsAnUnwritableStore) {
    Fixture f;
    EXPECT_FALSE(f.prefs.TakeNotice());  // all well so far

    // The store's own notice (a damaged file kept aside) comes first and is not swallowed.
    f.store.notice = engine::StoreNotice{engine::StoreNotice::Kind::Damaged, "old", "bad"};
    // Both notices are now waiting, and each call to TakeNotice hands out one: the damaged file
    // first, the refused storage second.
    f.startProblem = "no storage in private browsing";
    const auto first = f.prefs.TakeNotice();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, engine::StoreNotice::Kind::Damaged);

    const auto second = f.prefs.TakeNotice();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->kind, engine::StoreNotice::Kind::Unwritable);
    EXPECT_EQ(second->file, "/saves/prefs.sqlite");
    EXPECT_EQ(second->reason, "no storage in private browsing");

    // A failing copy counts as the same trouble as a failed start, so it brings no second notice.
    f.syncProblem = "quota exceeded";
    EXPECT_FALSE(f.prefs.TakeNotice());  // told once: the player knows progress is not kept
}

// Here the start went well and the trouble comes later, so the notice has to come from the copy's
// own problem.
TEST(SyncedPrefsTest, CopiesThatKeepFailingDuringPlayAreToldOnce) {
    Fixture f;
    f.prefs.SetInt("a", 1);
    EXPECT_FALSE(f.prefs.TakeNotice());
    f.syncProblem = "the browser's storage refused the saves";
    const auto notice = f.prefs.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, engine::StoreNotice::Kind::Unwritable);
    EXPECT_EQ(notice->reason, "the browser's storage refused the saves");
    // The problem is still set at this point, so the silence comes from having told it, not from
    // its being gone.
    EXPECT_FALSE(f.prefs.TakeNotice());
}

}  // namespace
