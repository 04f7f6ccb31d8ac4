// Shows its object only in the builds it belongs to: the Amazon store's, or every other.
#pragma once

#include "platform/engine/Behaviour.h"

class AmazonSwitcher : public engine::Behaviour {
public:
    bool isAmazon = false;  // authored: the object belongs to Amazon builds

    void Start() override;
};
