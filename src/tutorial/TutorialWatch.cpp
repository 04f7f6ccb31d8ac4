/*
 * Polls the scene each frame and turns three lasting conditions into events, each latched by its
 * own flag.
 */
#include "tutorial/TutorialWatch.h"

#include "hunt/EnemyBase.h"

void TutorialWatch::Update() {
    if (!boarded && carGui && carGui->activeInHierarchy()) {
        boarded = true;
        onBoarded.Invoke();
    }
    // Collecting depends on this flag: an animal that vanishes before its death was seen here
    // never counts as collected.
    if (!killed && animal && animal->Dead()) {
        killed = true;
        onKilled.Invoke();
    }
    // Collected: the dead animal switches itself off (a destroyed one counts too).
    if (killed && !collected && (!animal || !animal->gameObject().activeSelf())) {
        collected = true;
        onCollected.Invoke();
    }
}

void TutorialWatch::DumpState(DumpFields& out) const {
    out.emplace_back("boarded", boarded ? "true" : "false");
    out.emplace_back("killed", killed ? "true" : "false");
    out.emplace_back("collected", collected ? "true" : "false");
}
