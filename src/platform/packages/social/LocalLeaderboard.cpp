/*
 * Keeps best scores and achievement progress in memory and mirrors them to one JSON file. The
 * constructor loads the file through Read and ReadRecord; after that a change goes into the maps
 * first and Write then saves the whole record, so the maps hold it even when the save fails.
 * SetAside moves a damaged file out of the way before a save can replace it. Two flags steer
 * saving: unreadable blocks it for the object's life, and failing keeps a lasting problem from
 * being logged on each change.
 */
#include "platform/packages/social/LocalLeaderboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/system/SaveFile.h"

namespace engine {

namespace {

using nlohmann::json;

// A score or a count as a whole number, in whatever form an editor left it: 900, 900.0, 1e3
// or "900". Nothing for a fraction, a number out of range or anything else.
std::optional<int64_t> WholeNumber(const json& object, const char* field) {
    auto it = object.find(field);
    if (it == object.end()) return std::nullopt;
    double value = 0;
    if (it->is_number_integer()) {
        // Above INT64_MAX the value exists only as unsigned, and get<int64_t> would wrap it to a
        // negative score.
        if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX}) return std::nullopt;
        return it->get<int64_t>();
    }
    if (it->is_number_float()) {
        value = it->get<double>();
    } else if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        int64_t whole = 0;
        const char* end = text.data() + text.size();
        // Tried as an integer first, because a double loses digits beyond 2^53. "1e3" stops at the
        // e, leaves p short of end, and is parsed again below as the double 1000.
        if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end)
            return whole;
        auto [p, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // 2^63 is exact as a double; anything from there up does not fit.
    if (!std::isfinite(value) || std::trunc(value) != value || value < -9223372036854775808.0 ||
        value >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<int64_t>(value);
}

// The whole text to fd, then to the disk; false with errno set on the first failure.
bool WriteAllAndSync(int fd, const std::string& text) {
    size_t done = 0;
    // write may take only part of the text, so the loop carries on from done; EINTR means a signal
    // interrupted the call, and it is tried again.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Write renames the file only after this succeeds, so the final name is not given to text that
    // has yet to reach the disk.
    return ::fsync(fd) == 0;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path path) : file(std::move(path)) {
    if (!file.empty()) Read();
}

bool LocalLeaderboard::Submit(std::string_view board, std::string_view userId, std::string_view userName,
                              int64_t score) {
    auto& users = boards[std::string(board)];
    // Adds an entry only if the user has none. Otherwise the name is refreshed and the higher
    // score stays: 900 followed by 700 keeps 900, and the file is written all the same.
    auto [it, fresh] = users.try_emplace(std::string(userId), Entry{std::string(userName), score});
    if (!fresh) {
        it->second.userName = userName;
        it->second.value = std::max(it->second.value, score);
    }
    // False means the disk copy is behind; the score is already in memory.
    return Write();
}

bool LocalLeaderboard::SetProgress(std::string_view achievement, double percent) {
    AchievementState& a = achievements[std::string(achievement)];
    a.id = achievement;
    // Progress only rises, within 0 to 100: with 40 stored, 25 leaves 40 and 130 becomes 100.
    a.percent = std::max(a.percent, std::clamp(percent, 0.0, 100.0));
    return Write();
}

bool LocalLeaderboard::Increment(std::string_view achievement, int steps) {
    AchievementState& a = achievements[std::string(achievement)];
    a.id = achievement;
    a.steps += std::max(0, steps);
    return Write();
}

std::vector<LeaderboardScore> LocalLeaderboard::Scores(std::string_view board) const {
    std::vector<LeaderboardScore> out;
    auto it = boards.find(board);
    if (it == boards.end()) return out;
    for (const auto& [id, entry] : it->second)
        out.push_back({id, entry.userName, entry.value, 0});
    // Equal scores keep the order they had in the users map, yet get different ranks: 900, 700,
    // 700 rank 1, 2, 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
    for (size_t i = 0; i < out.size(); ++i)
        out[i].rank = static_cast<int>(i) + 1;
    return out;
}

std::vector<std::string> LocalLeaderboard::Boards() const {
    std::vector<std::string> out;
    for (const auto& [id, users] : boards)
        out.push_back(id);
    return out;
}

std::vector<AchievementState> LocalLeaderboard::Achievements() const {
    std::vector<AchievementState> out;
    for (const auto& [id, state] : achievements)
        out.push_back(state);
    return out;
}

void LocalLeaderboard::Read() {
    std::error_code ec;
    // A missing file is a normal first run and logs nothing. A symlink whose target is missing
    // still counts as present and goes on to ReadRegular.
    if (!std::filesystem::exists(file, ec) && !std::filesystem::is_symlink(file, ec)) return;
    std::string text, problem;
    if (!SaveFile::ReadRegular(file, kMaxFileBytes, text, problem)) {
        Debug::LogWarning("local leaderboard: cannot read " + file.string() + " (" + problem +
                          "); starting empty, and scores of this run will not be kept");
        unreadable = true;  // never written over: whatever is there stays as it is
        return;
    }
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside("is not a readable record; starting empty");
        return;
    }
    const int skipped = ReadRecord(doc);
    // The good entries are already in memory; the original is set aside because the next Write
    // would drop the skipped ones from it.
    if (skipped > 0)
        SetAside(std::to_string(skipped) + (skipped == 1 ? " entry" : " entries") +
                 " could not be read; keeping the rest");
}

// Takes what it can and returns how many pieces it passed over. A bad entry counts one, and so
// does a section or board of the wrong type, whatever it holds. A missing section is no error.
int LocalLeaderboard::ReadRecord(const nlohmann::json& doc) {
    static const json kNothing = json::object();
    int skipped = 0;
    if (auto b = doc.find("boards"); b != doc.end()) {
        if (!b->is_object()) ++skipped;
        // items() would also walk an array or a bare value, so anything but an object is swapped
        // for the empty one.
        for (const auto& [board, list] : (b->is_object() ? *b : kNothing).items()) {
            if (!list.is_array()) {
                ++skipped;
                continue;
            }
            for (const json& e : list) {
                std::optional<int64_t> score;
                auto user = e.is_object() ? e.find("user") : e.end();
                if (user != e.end() && user->is_string()) score = WholeNumber(e, "score");
                auto name = e.is_object() ? e.find("name") : e.end();
                // A missing name is allowed and becomes empty; a name that is not a string spoils
                // the entry.
                const bool nameOk = !e.is_object() || name == e.end() || name->is_string();
                if (!score || !nameOk) {
                    ++skipped;
                    continue;
                }
                Entry entry{name != e.end() ? name->get<std::string>() : "", *score};
                // Reached only by an accepted entry, so a list with none leaves no board behind.
                // For a user listed twice the later entry stands.
                boards[board][user->get<std::string>()] = entry;
            }
        }
    }
    if (auto a = doc.find("achievements"); a != doc.end()) {
        if (!a->is_object()) ++skipped;
        for (const auto& [id, state] : (a->is_object() ? *a : kNothing).items()) {
            if (!state.is_object()) {
                ++skipped;
                continue;
            }
            AchievementState s{id, 0, 0};
            if (auto p = state.find("percent"); p != state.end()) {
                // The -1 sends a percent that is not a number into the same range check.
                const double percent = p->is_number() ? p->get<double>() : -1;
                if (!(percent >= 0 && percent <= 100)) {  // NaN too
                    ++skipped;
                    continue;
                }
                s.percent = percent;
            }
            if (state.contains("steps")) {
                const std::optional<int64_t> steps = WholeNumber(state, "steps");
                if (!steps || *steps < 0 || *steps > INT32_MAX) {
                    ++skipped;
                    continue;
                }
                s.steps = static_cast<int>(*steps);
            }
            achievements[id] = s;
        }
    }
    return skipped;
}

void LocalLeaderboard::SetAside(const std::string& why) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto aside = file;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    // rename replaces an existing target, so a taken name moves on: x.corrupt-50 is followed by
    // x.corrupt-50-2, then x.corrupt-50-3.
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) unreadable = true;  // the only copy: keep it rather than write over it
    Debug::LogWarning("local leaderboard: " + file.string() + " " + why + "; " +
                      (ec ? "it could not be moved aside (" + ec.message() + ") and will not be written"
                          : "moved it aside to " + aside.filename().string()));
}

bool LocalLeaderboard::Write() {
    // A record kept in memory has nothing to save, which counts as success.
    if (file.empty()) return true;
    json doc = json::object();
    json& b = doc["boards"] = json::object();
    for (const auto& [board, users] : boards) {
        json list = json::array();
        for (const auto& [id, entry] : users)
            list.push_back({{"user", id}, {"name", entry.userName}, {"score", entry.value}});
        b[board] = std::move(list);
    }
    json& a = doc["achievements"] = json::object();
    for (const auto& [id, state] : achievements)
        a[id] = {{"percent", state.percent}, {"steps", state.steps}};
    // Names are the player's text: never let a stray byte stop the save.
    const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    // Gives Write its false result and warns only on the first of a row of failures; the next
    // success clears failing and logs once.
    auto fail = [this](const std::string& what) {
        if (!failing) Debug::LogWarning("local leaderboard: cannot save " + file.string() + ": " + what);
        failing = true;
        return false;
    };
    if (unreadable) return fail("the file there could not be read, so it is left as it is");
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The text goes to a neighbouring file that is renamed over the old one at the end, so a crash
    // midway leaves the old record whole. Staying in the same folder keeps the rename within one
    // file system.
    auto temp = file;
    temp += ".tmp";
    std::string problem;
    SaveFile::Fd created = SaveFile::CreateFresh(temp, problem);
    if (!created) return fail(problem);
    const int fd = created.Release();
    const bool written = WriteAllAndSync(fd, text);
    // Saved at once, because close may change errno.
    const int writeErrno = errno;
    // close stands first in the test so that the descriptor is closed after a failed write too.
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return fail(std::strerror(written ? errno : writeErrno));
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        ::unlink(temp.c_str());
        return fail(ec.message());
    }
    if (failing) Debug::Log("local leaderboard: saving works again");
    failing = false;
    return true;
}

}  // namespace engine
