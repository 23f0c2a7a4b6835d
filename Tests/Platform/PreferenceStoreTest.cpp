/*
 * Checks that the preference store keeps exactly what was committed, through restarts, full disks,
 * kills, locks and damaged files. The tests write through a store, bring about the trouble, and
 * then read the file through a new store or directly through SQLite, which sees only committed
 * values. Trouble is made with real means: a limit on file size, a killed child process, a second
 * connection that holds a lock, and bytes overwritten in the file.
 */
#include "Platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include "Engine/Core/Random.h"
#include "Support/LogCapture.h"
#include "Support/TemporaryFolder.h"

namespace Cinder {
namespace {

namespace fs = std::filesystem;

/// While it lives no file of this process can grow past a size, as on a full disk.
class FileSizeLimit {
public:
    // The signal must be ignored before the limit is set, because by default it ends the process.
    // Once ignored, a write past the limit simply fails, as it would on a full disk.
    explicit FileSizeLimit(rlim_t bytes) : formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former);
        // Lowers only the soft limit and keeps the hard one, so the destructor may raise it again
        // without special rights.
        const rlimit limit{bytes, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        // Lifts the limit before the old handler returns, so no write can meet the limit with the
        // signal active.
        setrlimit(RLIMIT_FSIZE, &former);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    void (*formerHandler)(int);
    rlimit former{};
};

class PreferenceStoreTest : public testing::Test {
protected:
    /// The first column of each row, as another program reads it.
    std::string Query(const char* sql) const {
        std::string result;
        sqlite3* connection = nullptr;
        // A connection of its own, so changes still waiting in a store do not show.
        sqlite3_open(file.c_str(), &connection);
        const auto collect = [](void* target, int, char** cells, char**) {
            // SQLite passes a null pointer for a NULL cell, so a query used here must not give
            // NULL in its first column. Returning 0 asks for the next row.
            static_cast<std::string*>(target)->append(cells[0]).append(" ");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql, collect, &result, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        return result;
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsWhatWasCommittedInItsOwnType) {
    // Holds quotes, a zero byte and Thai letters. The length is 29 + 1 + 6 = 36 bytes and has to
    // be given, as the text would otherwise end at the zero.
    const std::string awkward("'); DROP TABLE preferences;--\0ไฟ", 36);
    {
        PreferenceStore store(file);
        store.SetInt("a", -7);
        store.SetFloat("b", 2);
        store.SetString("c", "12");
        store.SetString(awkward, awkward);
        store.SetInt("gone", 1);
        store.Commit();
        // The key is already in the file, so this commit has to remove a stored row and not just
        // forget a waiting change.
        store.DeleteKey("gone");
        store.Commit();
        // The store closes without another commit, and closing must not write this.
        store.SetInt("uncommitted", 1);
    }
    // The condition leaves out the awkward key, whose first character sorts before the letters.
    // The whole number given as a float must stay a real.
    EXPECT_EQ(Query("SELECT typeof(value) FROM preferences WHERE key >= 'a' ORDER BY key"), "integer real text ");

    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("a"), -7);
    EXPECT_EQ(store.GetFloat("b"), 2);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetInt("c", 99), 99) << "a text is no integer";
    EXPECT_FALSE(store.HasKey("uncommitted"));
}

TEST_F(PreferenceStoreTest, WritesNothingWithoutAChange) {
    PreferenceStore store(file);
    store.SetString("save", "same");
    store.Commit();

    // With no byte allowed in any file, a commit can only succeed if it does not try to write.
    const FileSizeLimit noWriting(0);
    store.SetString("save", "same");
    store.DeleteKey("absent");
    EXPECT_TRUE(store.Commit());
}

TEST_F(PreferenceStoreTest, MovesEachDamagedFileAsideAndBeginsAnew) {
    // The first damaged file takes the plain name. In the second round that name is in use, so the
    // next gets a number and the earlier file is kept.
    for (const char* kept : {"preferences.db.damaged", "preferences.db.damaged-2"}) {
        // Beginning with the name makes the two contents differ, and without spaces the whole of
        // it is read back as one word below.
        const std::string garbage = std::string(kept) + std::string(500, 'x');
        std::ofstream(file) << garbage;

        PreferenceStore store(file);
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Commit());
        std::string content;
        std::ifstream(folder.Path() / kept) >> content;
        EXPECT_EQ(content, garbage);
    }
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheOldValuesAndTheCommitIsTriedAgain) {
    PreferenceStore store(file);
    store.SetInt("money", 1);
    store.Commit();

    const LogCapture log;
    store.SetInt("money", 2);
    // The large value is far over the limit below and shares its commit with the small one, so
    // both must fail together.
    store.SetString("save", std::string(4'000'000, 'x'));
    {
        const FileSizeLimit full(1'000'000);
        EXPECT_FALSE(store.Commit());
        // The second failure adds no line to the log, which is counted below.
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(log.Count("Cannot save"), 1);
    // Only the old row is there, so nothing of the failed commit was left behind.
    EXPECT_EQ(Query("SELECT value FROM preferences"), "1 ");

    // Nothing is set again: the store has kept the changes of the failed commit and writes them
    // now.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Query("SELECT value FROM preferences WHERE key = 'money'"), "2 ");
}

TEST_F(PreferenceStoreTest, AKillLosesNoCommitAndSplitsNone) {
    // All rounds use the same file, so each writer opens what the last kill left and counts on
    // from there.
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(channel[0]);
            PreferenceStore store(file);
            for (int count = store.GetInt("first") + 1;; ++count) {
                store.SetInt("first", count);
                // The length changes with each count, so each commit rewrites a value of some
                // twenty thousand bytes and gives the kill time to fall within one.
                store.SetString("padding", std::string(20'000 + count, 'x'));
                store.SetInt("second", count);
                // The count is sent only after its commit has succeeded, so whatever the parent
                // reads must be found in the file.
                if (!store.Commit() || write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }

        // Without this the parent would hold the writing end itself, and its read would wait
        // forever if the child ended early.
        close(channel[1]);
        int committed = 0;
        // Reads one count more in each round, so the kills fall after 1 to 20 commits.
        for (int i = 0; i <= round; ++i) EXPECT_GT(read(channel[0], &committed, sizeof committed), 0);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(channel[0]);

        const PreferenceStore store(file);
        // The writer may have committed more before the kill than was read here, so the stored
        // count can be higher. The two keys are set in the same commit and must agree.
        EXPECT_GE(store.GetInt("first"), committed);
        EXPECT_EQ(store.GetInt("first"), store.GetInt("second"));
        EXPECT_EQ(Query("PRAGMA integrity_check"), "ok ");
    }
}

TEST_F(PreferenceStoreTest, AnotherProgramsMomentaryLockIsWaitedOut) {
    {
        PreferenceStore store(file);
        store.SetInt("money", 1);
        store.Commit();
    }
    sqlite3* reader = nullptr;
    sqlite3_open(file.c_str(), &reader);
    // The SELECT within an open transaction keeps a shared lock on the file until the COMMIT.
    ASSERT_EQ(
        sqlite3_exec(reader, "PRAGMA journal_mode=DELETE; BEGIN; SELECT * FROM preferences", nullptr, nullptr, nullptr),
        SQLITE_OK);
    std::thread release([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });

    std::optional<PreferenceStore> store;
    // Opening has to outlast the lock of 200 milliseconds. The optional lets the store be made
    // within the check and used after it.
    EXPECT_NO_THROW(store.emplace(file));
    // The thread still uses the connection, so it must end before the connection is closed.
    release.join();
    sqlite3_close(reader);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("money"), 1);
    store->SetInt("money", 2);
    EXPECT_TRUE(store->Commit());
}

TEST_F(PreferenceStoreTest, AnyDamagedFileOpensAndTakesNewCommits) {
    {
        PreferenceStore store(file);
        // Sixty values of 300 bytes are about 18000 in all, which spreads the data over several
        // pages for the damage to hit.
        for (int key = 0; key < 60; ++key) store.SetString(fmt::format("key{}", key), std::string(300, 'a' + key % 26));
        store.SetInt("count", 7);
        store.SetFloat("share", 0.5f);
        store.Commit();
    }
    std::string sound;
    {
        std::ifstream in(file, std::ios::binary);
        sound.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(sound.size(), 4096U * 4);

    // The damage would fill the log with warnings, so it stays silent until the rounds are over.
    Log::SetThreshold(Log::Level::Off);
    RandomStream random(4);
    int readable = 0;
    for (int round = 0; round < 300; ++round) {
        // Also clears files that the last round moved aside or left beside the database, so each
        // round starts with the damaged file alone.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        std::string damaged = sound;
        for (int left = random.Int(1, 4); left > 0; --left) {
            // The index relies on Int leaving out its upper end, as the size itself would be one
            // past the last byte.
            damaged[static_cast<size_t>(random.Int(0, static_cast<int>(damaged.size())))] =
                static_cast<char>(random.Int(0, 256));
        }
        std::ofstream(file, std::ios::binary) << damaged;
        SCOPED_TRACE(round);

        {
            PreferenceStore store(file);
            // Adds 1 for each round in which the old count outlived the damage. Losing it is
            // allowed, but the commit that follows must succeed either way.
            readable += store.GetInt("count") == 7;
            store.SetInt("count", 8);
            store.SetString("save", std::string(5000, 's'));
            ASSERT_TRUE(store.Commit());
        }
        // Reads the file anew, so the values must have reached the disk and not only the first
        // store's memory.
        const PreferenceStore reopened(file);
        ASSERT_EQ(reopened.GetInt("count"), 8);
        ASSERT_EQ(reopened.GetString("save").size(), 5000U);
    }
    Log::SetThreshold(Log::Level::Warning);
    EXPECT_GT(readable, 50) << "too few damaged files opened to test anything";
}

}  // namespace
}  // namespace Cinder
