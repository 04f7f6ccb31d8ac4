/*
 * Awake overwrites the tag of each listed object, skipping empty references.
 */
#include "menus/InteractiveTagSetter.h"

void InteractiveTagSetter::Awake() {
    for (auto& o : objects)
        if (o) o->tag = sceneObjectTag;
}
