// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random draws: r is uniform in [0, 1); a whole number from 1 to k is Int(r * k + 1).
// One generator, seeded once from a random source, serves every draw; tests give
// a generator of their own.

#include <random>

class Toeval {
public:
    virtual ~Toeval() = default;
    virtual double r() = 0;
    int trek(int k);
};

class EchtToeval final : public Toeval {
public:
    EchtToeval();
    double r() override;

private:
    std::mt19937_64 m_gen;
    std::uniform_real_distribution<double> m_verdeling{0.0, 1.0};
};
