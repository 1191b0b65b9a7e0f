// SPDX-License-Identifier: GPL-3.0-or-later
#include "toeval.h"

#include <algorithm>
#include <cmath>

// Scales one r() to 1 through k: 0.5 with k = 6 gives floor(4.0) = 4.
int Toeval::trek(int k)
{
    if (k < 1)
        return 1;
    const int n = int(std::floor(r() * k + 1.0));
    // Just below r = 1 the sum can round up to k + 1.
    return std::clamp(n, 1, k);
}

EchtToeval::EchtToeval()
    : m_gen(std::random_device{}())
{
}

double EchtToeval::r()
{
    return m_verdeling(m_gen);
}
