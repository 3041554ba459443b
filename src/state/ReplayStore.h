// The replays of the last finished runs, each beside the run-log entry it belongs to, in the store's "RunReplays".
#pragma once

#include <optional>
#include <string>

namespace orb {

class Store;

class ReplayStore {
 public:
  static constexpr const char* kKey = "RunReplays";
  // As many as the run log keeps.
  static constexpr std::size_t kKept = 30;

  // Keeps the replay of the run logged as `logEntry`, the oldest going past kKept.
  static void Add(Store& store, const std::string& logEntry, const std::string& replay);
  // The replay of the run logged as `logEntry`; none when it was not kept.
  static std::optional<std::string> Find(const Store& store, const std::string& logEntry);
  // Why the stored text cannot be the replays; "" when it can (an import checks it).
  static std::string Problem(const std::string& text);
};

}  // namespace orb
