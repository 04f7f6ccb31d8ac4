#include "garage/ShopColors.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

void ShopColors::OnEnable() {
    if (color.empty()) return;
    const int n = static_cast<int>(color.size());
    const int r = engine::Random::Range(0, n);
    for (size_t i = 0; i < btn.size(); ++i) {
        if (!btn[i]) continue;
        // With fewer colours than buttons the row repeats its colours rather than reading past them.
        btn[i]->color = r == n - 1 ? color[i % color.size()] : color[static_cast<size_t>(r)];
    }
}
