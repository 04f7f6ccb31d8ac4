#include "platform/packages/social/LocalLeaderboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

// The whole text to fd, then to the disk; false with errno set on the first failure.
bool WriteAllAndSync(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path path) : file(std::move(path)) {
    if (!file.empty()) Read();
}

bool LocalLeaderboard::Submit(std::string_view board, std::string_view userId, std::string_view userName,
                              int64_t score) {
    auto& users = boards[std::string(board)];
    auto [it, fresh] = users.try_emplace(std::string(userId), Entry{std::string(userName), score});
    if (!fresh) {
        it->second.userName = userName;
        it->second.value = std::max(it->second.value, score);
    }
    return Write();
}

bool LocalLeaderboard::SetProgress(std::string_view achievement, double percent) {
    AchievementState& a = achievements[std::string(achievement)];
    a.id = achievement;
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
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Debug::LogWarning("local leaderboard: cannot read " + file.string() + "; starting empty");
        return;
    }
    const json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        auto aside = file;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(file, aside, ec);
        Debug::LogWarning("local leaderboard: " + file.string() + " is not a readable record; " +
                          (ec ? "it could not be moved aside (" + ec.message() + ")"
                              : "moved aside to " + aside.filename().string()) +
                          "; starting empty");
        return;
    }
    // Entries of the wrong shape are skipped one by one: the rest of the record still counts.
    if (auto b = doc.find("boards"); b != doc.end() && b->is_object())
        for (const auto& [board, list] : b->items()) {
            if (!list.is_array()) continue;
            for (const json& e : list) {
                if (!e.is_object()) continue;
                auto user = e.find("user");
                auto score = e.find("score");
                if (user == e.end() || !user->is_string() || score == e.end() || !score->is_number_integer())
                    continue;
                Entry entry{"", score->get<int64_t>()};
                if (auto name = e.find("name"); name != e.end() && name->is_string())
                    entry.userName = name->get<std::string>();
                boards[board][user->get<std::string>()] = entry;
            }
        }
    if (auto a = doc.find("achievements"); a != doc.end() && a->is_object())
        for (const auto& [id, state] : a->items()) {
            if (!state.is_object()) continue;
            AchievementState s{id, 0, 0};
            if (auto p = state.find("percent"); p != state.end() && p->is_number())
                s.percent = p->get<double>();
            if (auto n = state.find("steps"); n != state.end() && n->is_number_integer())
                s.steps = n->get<int>();
            achievements[id] = s;
        }
}

bool LocalLeaderboard::Write() {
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

    auto fail = [this](const std::string& what) {
        if (!failing) Debug::LogWarning("local leaderboard: cannot save " + file.string() + ": " + what);
        failing = true;
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = WriteAllAndSync(fd, text);
    const int writeErrno = errno;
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
