// Tables by body or by object that grow by an eighth when full rather than doubling. A herd
// of ten thousand lands in one go, and a doubled table would keep room for thousands more
// that never come; an eighth more still keeps the growing cheap.
#pragma once

#include <algorithm>
#include <cstddef>

namespace engine::detail {

template <class Vector>
void RoomForMore(Vector& v, std::size_t more = 1) {
    const std::size_t need = v.size() + more;
    if (need <= v.capacity()) return;
    v.reserve(std::max(need, v.size() + std::max<std::size_t>(v.size() / 8, 16)));
}

}  // namespace engine::detail
