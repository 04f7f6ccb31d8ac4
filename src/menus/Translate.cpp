/*
 * Picks one of two authored strings for the Text on its object, once at start; without an
 * application service it is the English one.
 */
#include "menus/Translate.h"

#include "platform/engine/Engine.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"

void Translate::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    auto* app = engine::Engine::Current().GetService<engine::Application>();
    const bool russian = app && app->SystemLanguage() == engine::Language::Russian;
    text->text = russian ? ru : en;
}
