#pragma once

#include <vector>

/// The times of a run of frames, in milliseconds.
class FrameTimes {
public:
    /// The steady clock, which every process of the machine shares, in milliseconds.
    static double Now();

    void Add(double milliseconds) { m_Times.push_back(milliseconds); }
    void Clear() { m_Times.clear(); }
    bool IsEmpty() const { return m_Times.empty(); }
    /// Zero for none.
    double Median() const;
    double Longest() const;

private:
    std::vector<double> m_Times;
};
