#pragma once

#include "randomsource.h"

#include <QList>

namespace Marbellan::Testing {

// Hands out the given draws in order, then repeats the last one.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<double> draws = {0.0}) : m_draws(std::move(draws)) {}

    void reseed() override { ++reseeds; }
    double draw() override
    {
        const double value = m_draws[qMin(m_next, m_draws.size() - 1)];
        ++m_next;
        return value;
    }

    int reseeds = 0;
    qsizetype drawsTaken() const { return m_next; }

private:
    QList<double> m_draws;
    qsizetype m_next = 0;
};

} // namespace Marbellan::Testing
