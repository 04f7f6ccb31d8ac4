// A second file with a local type of the same name as one in MessagesAndScenesTest.cpp: the
// engine must keep the two files' per-engine states apart.
#include "platform/engine/Engine.h"

namespace {

struct SameName {
    int n = 7;
};

}  // namespace

int OtherFilesLocal(engine::Engine& e) {
    return e.Local<SameName>().n;
}
