/*
 * Gives the button a click handler to bind to, with an empty body.
 */
#include "services/SocialButton.h"

void SocialButton::OnClick() {}
