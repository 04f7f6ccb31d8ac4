// The leaderboard record read from disk: any bytes give a record (or a file set aside),
// never a crash; what the game then writes reads back whole, with nothing set aside.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "platform/engine/Debug.h"
#include "platform/packages/social/LocalLeaderboard.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const char* shm = "/dev/shm";
        std::string pattern = (std::filesystem::is_directory(shm) ? std::filesystem::path(shm)
                                                                  : std::filesystem::temp_directory_path()) /
                              "rb-fuzz-leaderboard-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

size_t Files() {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Folder())) {
        (void)e;
        ++n;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogBook book;  // the warnings of a damaged record stay out of the output
    book.Clear();
    const auto file = Folder() / engine::LocalLeaderboard::kFileName;
    for (const auto& e : std::filesystem::directory_iterator(Folder()))
        std::filesystem::remove(e.path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::LocalLeaderboard record(file);
    const auto boards = record.Boards();
    size_t scores = 0;
    for (const std::string& board : boards)
        scores += record.Scores(board).size();
    const auto achievements = record.Achievements();
    for (const auto& a : achievements)
        FUZZ_CHECK(a.percent >= 0 && a.percent <= 100);

    FUZZ_CHECK(record.Submit("fuzz-board", "fuzz-user", "Fuzz", 1));
    size_t written = 0;
    for (const std::string& board : record.Boards())
        written += record.Scores(board).size();
    FUZZ_CHECK(written >= scores);
    const size_t kept = Files();
    engine::LocalLeaderboard reread(file);
    FUZZ_CHECK(Files() == kept);  // nothing the game wrote is set aside
    size_t rereadScores = 0;
    for (const std::string& board : reread.Boards())
        rereadScores += reread.Scores(board).size();
    FUZZ_CHECK(rereadScores == written);
    FUZZ_CHECK(reread.Achievements().size() == achievements.size());
    return 0;
}
