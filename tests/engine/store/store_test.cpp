/*
 * Tests the key-value profile store on real files: what it returns for missing or odd values, what
 * survives a kill, damage or a full disk, and when it refuses a path. The usual course is to open
 * the store on the fixture's path, change values and open it again, which saves what is pending
 * and starts a new run with a new backup. Some tests change the file itself with SQLite or plain
 * writes, and do so while the store is closed. The fixture gathers the log lines, so a test can
 * demand that a problem is reported once, or that nothing is.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>

#include "drive/temporary_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/store/profile_file.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        Log::SetLevel(Log::Level::Off);
        Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The body runs before the members go, so the store is closed while its folder still exists.
    // Its state is shared by the whole process and would otherwise carry over into the next test.
    ~StoreTest() override { Store::Close(); }

    // Leaves Gold at 1 in the backup and at 2 in the profile, which spans many pages.
    void PlayTwice() {
        Store::Open(path);
        Store::SetInt("Gold", 1);
        for (int level = 0; level < 2000; ++level) {
            Store::SetInt(fmt::format("Stars{}", level), 3);
        }
        // Opening again with no Close between stands for the next start: the first run's values
        // are saved and become the backup, so only the profile gets the 2.
        Store::Open(path);
        Store::SetInt("Gold", 2);
        Store::Close();
    }

    // A profile written by another program.
    void WriteBySql(const std::string& sql) const {
        Files::CreateFolder(fs::path(path).parent_path());
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(handle);
    }

    // Each value's SQLite type and text, as another program would see it.
    std::vector<std::string> ReadBySql() const {
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
        sqlite3_stmt* rows = nullptr;
        // The quote function gives text even for NULL, so column() does not build a string from a
        // null pointer. The ORDER BY makes two readings comparable.
        sqlite3_prepare_v2(handle,
                           "SELECT key, typeof(value), quote(value) FROM profile ORDER BY key", -1,
                           &rows, nullptr);
        std::vector<std::string> seen;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto column = [&](int index) {
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, index)));
            };
            seen.push_back(fmt::format("{} {} {}", column(0), column(1), column(2)));
        }
        sqlite3_finalize(rows);
        sqlite3_close(handle);
        return seen;
    }

    // As the steps would, each with the time for its write.
    static void CommitForSeconds(int seconds) {
        for (int step = 0; step < 60 * seconds; ++step) {
            Store::Commit();
            Store::Settle();
        }
    }

    TemporaryFolder folder;
    // In a URI the ?, # and % would start a query, a fragment and an escape, so the profile lands
    // in the right file only if the path is taken literally or escaped.
    std::string path = folder.PathOf("odd ?#% name/profile.db");
    std::vector<std::string> log;
};

TEST_F(StoreTest, AMissingKeyOrAnotherTypeGivesTheFallback) {
    Store::SetInt("Zero", 0);
    Store::SetString("Name", "twelve");
    EXPECT_EQ(Store::GetInt("Zero", 7), 0);
    EXPECT_EQ(Store::GetInt("zero", 7), 7);
    EXPECT_EQ(Store::GetFloat("Zero", 7), 7);
    EXPECT_EQ(Store::GetInt("Name", 7), 7);

    Store::SetInt("Name", 3);
    EXPECT_EQ(Store::GetString("Name", "none"), "none");
}

TEST_F(StoreTest, ValuesKeepTheirTypeAndBytesAcrossRuns) {
    Store::Open(path);
    // These values are ones a careless round trip would change: 2 could return as an int, "007" as
    // 7, and SQLite stores a bound NaN as NULL. The key with a quote would break SQL built by
    // pasting, and the s suffix keeps the zero byte inside the string.
    Store::SetInt("Low", std::numeric_limits<int>::min());
    Store::SetFloat("Whole", 2);
    Store::SetFloat("Tenth", 0.1f);
    Store::SetFloat("Odd", NAN);
    Store::SetString("Digits", "007");
    Store::SetString("", "");
    Store::SetString("a'; --", "ü\0\xFF"s);
    Store::SetInt("Gone", 1);
    Store::Commit();
    // Nothing commits this deletion, so the next Open must save it itself.
    Store::Delete("Gone");

    Store::Open(path);
    EXPECT_EQ(Store::GetInt("Low", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(Store::GetFloat("Whole", 0), 2);
    EXPECT_EQ(Store::GetFloat("Tenth", 0), 0.1f);
    EXPECT_TRUE(std::isnan(Store::GetFloat("Odd", 0)));
    EXPECT_EQ(Store::GetString("Digits", ""), "007");
    EXPECT_EQ(Store::GetString("", "absent"), "");
    EXPECT_EQ(Store::GetString("a'; --", ""), "ü\0\xFF"s);
    EXPECT_FALSE(Store::Has("Gone"));

    Store::DeleteAll();
    Store::SetInt("Low", 1);
    Store::Open(path);
    EXPECT_THAT(Store::Keys(), ElementsAre("Low"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(StoreTest, AKilledWriterLeavesTheEndOfSomeStep) {
    constexpr int KEYS = 40;
    int lastStep = 0;
    for (int round = 0; round < 30; ++round) {
        int started[2];
        // The pipe is a starting signal: nothing is written to it, and read returns 0 once both
        // processes have closed their write ends. The child closes its end before Open in even
        // rounds, and in odd ones after its first step has settled.
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            // Odd rounds are killed while they write, even ones as they open the profile.
            if (round % 2 == 0) {
                close(started[1]);
            }
            Store::Open(path);
            for (int step = Store::GetInt("0", 0) + 1, first = step;; ++step) {
                for (int key = 0; key < KEYS; ++key) {
                    Store::SetInt(std::to_string(key), step);
                }
                Store::Commit();
                if (round % 2 == 1 && step == first) {
                    Store::Settle();
                    close(started[1]);
                }
            }
        }
        // Without this the parent would hold the pipe open itself and wait for ever in read.
        close(started[1]);
        char ignored = 0;
        ASSERT_EQ(read(started[0], &ignored, 1), 0);
        close(started[0]);
        // The delay grows from 0 to 11.6 ms over the 30 rounds, so the kill falls at different
        // points of the work. waitpid then makes sure the writer is gone before this process opens
        // the profile.
        usleep(round * 400);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Store::Open(path);
        const int step = Store::GetInt("0", 0);
        // An odd round settled at least one new step, so the number must have risen; an even one
        // may have saved none. The 40 keys must agree, since a step has to land whole or not at
        // all.
        ASSERT_GE(step, lastStep + round % 2);
        for (int key = 0; key < KEYS; ++key) {
            ASSERT_EQ(Store::GetInt(std::to_string(key), 0), step) << "round " << round;
        }
        lastStep = step;
        // Closed before the next fork, as an open SQLite connection must not be carried into a
        // child process.
        Store::Close();
    }
    EXPECT_THAT(log, ElementsAre());
}

// Steps that commit faster than the disk takes them are written together, and what lands is the
// last step's profile: a key set twice in a step, deleted and set again, or set and then deleted.
TEST_F(StoreTest, CommitsFasterThanTheDiskLandAsTheLastStep) {
    Store::Open(path);
    for (int step = 1; step <= 500; ++step) {
        Store::SetInt("Step", step - 1);
        Store::SetInt("Step", step);
        Store::SetString("Name", "?");
        Store::SetString("Name", fmt::format("pilot {}", step));
        if (step % 3 == 0) {
            Store::Delete("Name");
        }
        Store::SetInt(fmt::format("Seen{}", step % 7), step);
        Store::Delete(fmt::format("Seen{}", (step + 1) % 7));
        Store::Commit();
    }
    const std::vector<std::string> keys = Store::Keys();
    Store::Close();

    Store::Open(path);
    EXPECT_EQ(Store::Keys(), keys);
    // 500 is not divisible by 3, so the name stays. 500 % 7 is 3, so Seen3, deleted in step 499,
    // is set again, while Seen4, last set in step 494, is deleted.
    EXPECT_EQ(Store::GetInt("Step", 0), 500);
    EXPECT_EQ(Store::GetString("Name", ""), "pilot 500");
    EXPECT_EQ(Store::GetInt("Seen3", 0), 500);
    EXPECT_FALSE(Store::Has("Seen4"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(StoreTest, ADamagedProfileIsKeptAndTheLastGoodCopyUsed) {
    // The header overwritten, the file cut in half, its fourth 4096-byte block filled with one
    // byte, and the file emptied. SQLite opens an empty file as a valid new database, so the last
    // case has to be noticed by other means.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database, but long enough to look like one"; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(3 * 4096, 4096, 4096, '\x5A'); },
        [](std::string& bytes) { bytes.clear(); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        PlayTwice();
        damage(damaged.emplace_back(*Files::Read(path)));
        Files::Write(path, damaged.back());
        log.clear();

        Store::Open(path);
        EXPECT_EQ(Store::GetInt("Gold", 0), 1);
        Store::SetInt("Gold", 3);
        Store::Open(path);
        EXPECT_EQ(Store::GetInt("Gold", 0), 3);
        EXPECT_EQ(Store::GetInt("Stars1999", 0), 3);
        // One line after two opens: the recovered profile was saved, and the second Open found
        // nothing wrong with it.
        EXPECT_THAT(log, ElementsAre(HasSubstr("copy from the last start")));
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_TRUE(Files::Read(fmt::format("{}.damaged-{}", path, index + 1)) == damaged[index]);
    }
}

TEST_F(StoreTest, WithNoGoodCopyBothFilesAreKeptAndANewProfileBegins) {
    Files::Write(path, "rubbish");
    Files::Write(path + ".backup", "more rubbish");
    Store::Open(path);
    Store::Open(path);
    EXPECT_THAT(Store::Keys(), ElementsAre());
    EXPECT_THAT(log, ElementsAre(HasSubstr("no good copy")));
    EXPECT_EQ(Files::Read(path + ".damaged-1"), "rubbish");
    EXPECT_EQ(Files::Read(path + ".backup.damaged-1"), "more rubbish");
}

// 4294967396 is 2^32 + 100, which cut to 32 bits would read as 100; it must clamp to the largest
// int instead. 2147483648 and -2147483649 lie one outside the range, and -2147483648 just fits, so
// it is not logged.
TEST_F(StoreTest, WideNumbersReadAsTheNearestThatFits) {
    WriteBySql(
        "CREATE TABLE profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO profile VALUES ('Gold', 4294967396), ('Crystal', 2147483648),"
        "('Debt', -2147483649), ('Huge', 9223372036854775807), ('Fits', -2147483648)");
    Store::Open(path);
    EXPECT_EQ(Store::GetInt("Gold", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(Store::GetInt("Crystal", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(Store::GetInt("Debt", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(Store::GetInt("Huge", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(Store::GetInt("Fits", 0), std::numeric_limits<int>::min());
    std::ranges::sort(log);
    EXPECT_THAT(log, ElementsAre(HasSubstr("\"Crystal\" holds 2147483648"),
                                 HasSubstr("\"Debt\" holds -2147483649"),
                                 HasSubstr("\"Gold\" holds 4294967396"), HasSubstr("\"Huge\"")));
}

// The value column has no declared type, so SQLite keeps each value in the kind it was inserted
// as; the 20-digit literal is too big for 64 bits and becomes a real. Numbers and numeric text
// read as the nearest int, 2.5 as 2, while the word, the blob and the NULL give the fallback 5.
TEST_F(StoreTest, OtherKindsInAnIntegerKeyReadAsTheNearestAndAreKeptUntilChanged) {
    WriteBySql(
        "CREATE TABLE profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO profile VALUES ('Crystal', 99999999999999999999), ('Twelve', 12.0),"
        "('Even', 2.5), ('Debt', -1e30), ('Text', '777'), ('Word', 'seven'), ('Blob', x'01'),"
        "('Null', NULL)");
    const std::vector<std::string> written = ReadBySql();
    Store::Open(path);
    const std::pair<const char*, int> reads[] = {
        {"Crystal", std::numeric_limits<int>::max()},
        {"Twelve", 12},
        {"Even", 2},
        {"Debt", std::numeric_limits<int>::min()},
        {"Text", 777},
        {"Word", 5},
        {"Blob", 5},
        {"Null", 5},
    };
    // The second pass must read the same without logging again: eight keys, eight lines. Storing a
    // reading unchanged must leave the saved value alone, or the 2.5 would become 2 in the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, reading] : reads) {
            EXPECT_EQ(Store::GetInt(key, 5), reading) << key;
            // What the game does at every start: it stores what it read.
            Store::SetInt(key, reading);
        }
    }
    ASSERT_EQ(log.size(), std::size(reads));
    for (const auto& [key, reading] : reads) {
        EXPECT_EQ(std::ranges::count_if(log,
                                        [&](const std::string& line) {
                                            return line.find(fmt::format("\"{}\"", key)) !=
                                                   std::string::npos;
                                        }),
                  1)
            << key;
    }
    Store::Close();
    EXPECT_EQ(ReadBySql(), written);

    Store::Open(path);
    EXPECT_EQ(Store::GetInt("Crystal", 0), std::numeric_limits<int>::max());
    Store::SetInt("Crystal", 10);
    Store::Delete("Word");
    Store::Open(path);
    EXPECT_EQ(Store::GetInt("Crystal", 0), 10);
    EXPECT_EQ(Store::TypeOf("Crystal"), Store::Type::Int);
    EXPECT_FALSE(Store::Has("Word"));
}

TEST_F(StoreTest, NoFlippedBitChangesAValueWithoutAWord) {
    const auto fill = [](int round) {
        for (int level = 0; level < 60; ++level) {
            Store::SetInt(fmt::format("PassCampaign{}", level), level * round);
        }
        Store::SetString("lastDay", fmt::format("63{}811200000000000", round));
        Store::SetFloat("Volume", 0.5f * round);
    };
    Store::Open(path);
    fill(1);
    Store::Open(path);
    fill(2);
    Store::Close();
    const std::string profile = *Files::Read(path);
    const std::string copy = *Files::Read(path + ".backup");
    // With a leftover log, part of the data could lie outside the file whose bits are flipped.
    ASSERT_FALSE(Files::Exists(path + "-wal"));

    // Every value as the game reads it.
    const auto contents = [] {
        std::vector<std::string> seen;
        for (const std::string& key : Store::Keys()) {
            seen.push_back(fmt::format("{:?} {} {} {}", key, Store::GetInt(key, -1),
                                       Store::GetFloat(key, -1), Store::GetString(key, "-")));
        }
        return seen;
    };
    Store::Open(path);
    const std::vector<std::string> sound = contents();
    Store::Close();

    std::uint64_t seed = 1;
    int silent = 0;
    for (int flip = 0; flip < 200; ++flip) {
        // A linear congruential generator that wraps at 64 bits, with a fixed start, so each run
        // flips the same bits of a given profile. The shift drops the low bits, which repeat with
        // short periods. Bit 83, for example, is bit 3 of byte 10.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::size_t bit = (seed >> 20) % (profile.size() * 8);
        std::string flipped = profile;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        fs::remove_all(fs::path(path).parent_path());
        Files::Write(path, flipped);
        Files::Write(path + ".backup", copy);
        log.clear();
        Store::Open(path);
        const bool said = std::ranges::any_of(
            log, [](const std::string& line) { return line.find("damaged") != line.npos; });
        // A flip that leaves the contents alone may pass unreported; values that differ, even
        // those from the older copy, need a line in the log.
        if (contents() != sound && !said) {
            ADD_FAILURE() << "bit " << bit << " changed a value silently";
            ++silent;
        }
        Store::Close();
    }
    EXPECT_EQ(silent, 0);
}

// The copy holds 638000 and Gold 1, from before Stars1 existed; the profile holds 639000, Gold 2
// and Stars1. In the renamed key, \xc4 is the D with its top bit flipped, and the literal is split
// there because the a after it would be read as another hex digit.
TEST_F(StoreTest, AValueThatFailsItsCheckIsMendedFromTheCopyAndTheRestKept) {
    Store::Open(path);
    Store::SetString("lastDay", "638000");
    Store::SetInt("Gold", 1);
    Store::Open(path);
    Store::SetString("lastDay", "639000");
    Store::SetInt("Gold", 2);
    Store::SetInt("Stars1", 3);
    Store::Close();
    // A change that SQLite's own checks cannot see: a key renamed, and a value changed.
    WriteBySql(
        "UPDATE profile SET key = 'last\xc4"
        "ay' WHERE key = 'lastDay';"
        "UPDATE profile SET value = 9 WHERE key = 'Stars1'");
    Store::Open(path);
    // The renamed key's value is still the newer one, and passes its check under the old name.
    EXPECT_EQ(Store::GetString("lastDay", ""), "639000");
    // Its value fails the check and the copy is older than the key, so there is nothing to mend it
    // from. Gold keeps the newer 2, as one bad value must not bring back the whole copy.
    EXPECT_FALSE(Store::Has("Stars1"));
    EXPECT_EQ(Store::GetInt("Gold", 0), 2);
    EXPECT_THAT(log, ElementsAre(HasSubstr("2 of its values fail their checks")));
    Store::Open(path);
    EXPECT_EQ(Store::GetString("lastDay", ""), "639000");
    EXPECT_TRUE(Files::Exists(path + ".damaged-1"));
    EXPECT_THAT(log, testing::SizeIs(1));
}

TEST_F(StoreTest, ATableOfAnotherShapeIsSetAsideAndItsValuesSavedFromThenOn) {
    const std::string shapes[] = {
        "CREATE TABLE profile (key TEXT PRIMARY KEY, value, note NOT NULL DEFAULT '')",
        "CREATE TABLE profile (key TEXT, value)",
        "CREATE TABLE profile (value, key TEXT PRIMARY KEY)",
        "CREATE TABLE kept (key TEXT, value); CREATE VIEW profile AS SELECT * FROM kept",
    };
    for (const std::string& shape : shapes) {
        fs::remove_all(fs::path(path).parent_path());
        // A plain view takes no inserts, so its row goes into the table beneath.
        const std::string table = shape.find("VIEW") != std::string::npos ? "kept" : "profile";
        WriteBySql(shape + "; INSERT INTO " + table + " (key, value) VALUES ('Gold', 5)");
        const std::optional<std::string> original = Files::Read(path);
        log.clear();

        Store::Open(path);
        EXPECT_EQ(Store::GetInt("Gold", 0), 5) << shape;
        Store::SetInt("Gold", 6);
        Store::Open(path);
        EXPECT_EQ(Store::GetInt("Gold", 0), 6) << shape;
        Store::Close();
        EXPECT_THAT(log, ElementsAre(HasSubstr("another shape"))) << shape;
        EXPECT_EQ(Files::Read(path + ".damaged-1"), original) << shape;
    }
}

TEST_F(StoreTest, APathThatNamesNoFileIsRefusedWithWhatToDo) {
    const std::string pipe = folder.PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string toNothing = folder.PathOf("to-nothing");
    fs::create_symlink("/dev/null", toNothing);
    // Opening a pipe for reading can wait for a writer for ever, so the kind of file has to be
    // checked first.
    for (const std::string& odd : {""s, pipe, toNothing, folder.Path()}) {
        try {
            ProfileFile(odd).Load();
            ADD_FAILURE() << "opened " << odd;
        } catch (const ProfileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("pass --profile FILE")) << odd;
        }
    }
    EXPECT_FALSE(Files::Exists("/dev/null.lock"));
    EXPECT_FALSE(Files::Exists(folder.PathOf("to-nothing.lock")));

    // A link into a folder that is not there would play on and lose everything at the end.
    const std::string dangling = folder.PathOf("dangling");
    // A relative target is resolved from the link's own folder, so this points into the temporary
    // folder. Creating that folder is enough below; the profile itself need not exist.
    fs::create_symlink("gone/away/profile.db", dangling);
    EXPECT_THAT([&] { ProfileFile(dangling).Load(); },
                testing::ThrowsMessage<ProfileError>(HasSubstr(
                    fmt::format("folder {} does not exist", folder.PathOf("gone/away")))));
    EXPECT_FALSE(Files::Exists(dangling + ".lock"));
    fs::create_directories(folder.PathOf("gone/away"));
    EXPECT_NO_THROW(ProfileFile(dangling).Load());
}

// A hard link shares the file itself but no path that could be resolved back, so the hold cannot
// rest on the name. Both holders here are in one process, where POSIX fcntl record locks would not
// clash, so those alone would not be enough.
TEST_F(StoreTest, ASecondGameIsRefusedUnderAnyNameForTheProfile) {
    Store::Open(path);
    fs::create_symlink(path, folder.PathOf("link"));
    fs::create_hard_link(path, folder.PathOf("hard link"));
    EXPECT_THROW(ProfileFile(path).Load(), ProfileError);
    EXPECT_THROW(ProfileFile(folder.PathOf("link")).Load(), ProfileError);
    EXPECT_THROW(ProfileFile(folder.PathOf("hard link")).Load(), ProfileError);
    Store::Close();
    EXPECT_NO_THROW(ProfileFile(path).Load());

    // A damaged profile is replaced by a new file, which is held in its turn.
    Files::Write(path, "rubbish");
    Store::Open(path);
    fs::create_hard_link(path, folder.PathOf("new link"));
    EXPECT_THROW(ProfileFile(folder.PathOf("new link")).Load(), ProfileError);
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndTheWriteRetried) {
    PlayTwice();
    Store::Open(path);
    // Writing past the file size limit raises SIGXFSZ, which would end the process; ignored, it
    // leaves the write to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};

    setrlimit(RLIMIT_FSIZE, &full);
    Store::SetInt("Gold", 5);
    CommitForSeconds(3);
    Store::Delete("Stars0");
    CommitForSeconds(3);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot be saved")));

    // No value is set here, so the changes that failed must still be waiting to be written.
    CommitForSeconds(2);
    EXPECT_THAT(log, ElementsAre(testing::_, HasSubstr("being saved again")));
    Store::Open(path);
    EXPECT_EQ(Store::GetInt("Gold", 0), 5);
    EXPECT_FALSE(Store::Has("Stars0"));
}

TEST_F(StoreTest, AReadOnlyProfileIsPlayedAndAnUnreadableOneRefused) {
    PlayTwice();
    const fs::path home = fs::path(path).parent_path();
    fs::permissions(folder.Path(), fs::perms(0755));
    fs::permissions(path, fs::perms(0444));
    fs::permissions(home, fs::perms(0555));
    // Permissions do not bind root.
    constexpr uid_t NOBODY = 65534;
    // Only the effective user changes, so a root process keeps its real id and can switch back
    // after each part.
    const uid_t self = geteuid();
    const uid_t player = self == 0 ? NOBODY : self;

    ASSERT_EQ(seteuid(player), 0);
    EXPECT_NO_THROW(Store::Open(path));
    EXPECT_EQ(Store::GetInt("Gold", 0), 2);
    Store::SetInt("Gold", 9);
    CommitForSeconds(3);
    Store::Close();
    EXPECT_THAT(log,
                ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("file is read-only"))));
    ASSERT_EQ(seteuid(self), 0);

    // A writable file in a folder that is not: the log and the copy are written beside it.
    fs::permissions(path, fs::perms(0666));
    log.clear();
    ASSERT_EQ(seteuid(player), 0);
    Store::Open(path);
    Store::SetInt("Gold", 9);
    CommitForSeconds(3);
    Store::Close();
    EXPECT_THAT(log, ElementsAre(HasSubstr("folder " + home.string() + " is read-only")));
    ASSERT_EQ(seteuid(self), 0);

    fs::permissions(path, fs::perms::none);
    ASSERT_EQ(seteuid(player), 0);
    // The file is there but cannot be read, so it must not be taken for a missing one and a new
    // profile begun.
    EXPECT_THROW(Store::Open(path), ProfileError);
    ASSERT_EQ(seteuid(self), 0);
    // Deleting a file needs write permission on its folder, so this lets the temporary folder be
    // cleared.
    fs::permissions(home, fs::perms(0755));
}

}  // namespace
