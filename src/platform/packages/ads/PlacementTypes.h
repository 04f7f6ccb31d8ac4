// The placement network's answers: error codes, how a shown ad ended, and the three
// listeners it reports to (initialisation, loading, showing).
#pragma once

#include <string>

namespace engine {

// Scoped enums don't convert to integers or to each other, so the NameOf overloads below can't be
// confused even where enumerator names repeat.
enum class PlacementInitializationError { InternalError, InvalidArgument };
enum class PlacementLoadError { NotInitialized, InvalidArgument, NoFill, InternalError };
enum class PlacementShowError { NotInitialized, NotReady, AlreadyShowing, VideoPlayerError };
// The values are written out, so reordering the names can't change the numbers behind them.
enum class PlacementShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };

// The values' names as declared ("NoFill", "Completed"), for log lines.
const char* NameOf(PlacementInitializationError error);
const char* NameOf(PlacementLoadError error);
const char* NameOf(PlacementShowError error);
const char* NameOf(PlacementShowCompletionState state);

// Initialisation concerns no single placement, so these calls carry no placement id.
class PlacementInitListener {
public:
    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~PlacementInitListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(PlacementInitializationError error, const std::string& message) = 0;
};

// Both outcomes pass the placement id, which lets one listener serve several placements and tell
// their answers apart.
class PlacementLoadListener {
public:
    virtual ~PlacementLoadListener() = default;
    virtual void OnPlacementAdLoaded(const std::string& placementId) = 0;
    virtual void OnPlacementFailedToLoad(const std::string& placementId, PlacementLoadError error,
                                         const std::string& message) = 0;
};

class PlacementShowListener {
public:
    virtual ~PlacementShowListener() = default;
    // An error belongs to this call alone; OnPlacementShowComplete carries a completion state
    // instead, Skipped included.
    virtual void OnPlacementShowFailure(const std::string& placementId, PlacementShowError error,
                                        const std::string& message) = 0;
    virtual void OnPlacementShowStart(const std::string& placementId) = 0;
    virtual void OnPlacementShowClick(const std::string& placementId) = 0;
    virtual void OnPlacementShowComplete(const std::string& placementId,
                                         PlacementShowCompletionState completionState) = 0;
};

}  // namespace engine
