/*
 * Turns the ad network's result codes into fixed text through one overload per enum, picked by the
 * argument's type. Each switch returns a string literal, so callers get a pointer that lives as
 * long as the program and must not be freed. None of them keeps state.
 */
#include "platform/packages/ads/PlacementTypes.h"

namespace engine {

const char* NameOf(PlacementInitializationError error) {
    switch (error) {
        case PlacementInitializationError::InternalError:
            return "InternalError";
        case PlacementInitializationError::InvalidArgument:
            return "InvalidArgument";
    }
    // Reached just for a number cast to the enum that matches no enumerator. With no default label
    // above, compilers can warn when a new enumerator lacks its case.
    return "?";
}

const char* NameOf(PlacementLoadError error) {
    switch (error) {
        case PlacementLoadError::NotInitialized:
            return "NotInitialized";
        case PlacementLoadError::InvalidArgument:
            return "InvalidArgument";
        case PlacementLoadError::NoFill:
            return "NoFill";
        case PlacementLoadError::InternalError:
            return "InternalError";
    }
    return "?";
}

const char* NameOf(PlacementShowError error) {
    switch (error) {
        case PlacementShowError::NotInitialized:
            return "NotInitialized";
        case PlacementShowError::NotReady:
            return "NotReady";
        case PlacementShowError::AlreadyShowing:
            return "AlreadyShowing";
        case PlacementShowError::VideoPlayerError:
            return "VideoPlayerError";
    }
    return "?";
}

const char* NameOf(PlacementShowCompletionState state) {
    switch (state) {
        case PlacementShowCompletionState::Skipped:
            return "Skipped";
        case PlacementShowCompletionState::Completed:
            return "Completed";
        case PlacementShowCompletionState::Unknown:
            return "Unknown";
    }
    return "?";
}

}  // namespace engine
