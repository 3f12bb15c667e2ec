#include "core/cloning/melting_temperature.h"

#include "core/cloning/dna_strands.h"

#include <array>
#include <cmath>

namespace orbicle {

namespace {

/// Enthalpy (kcal/mol) and entropy (cal/(mol K)) of one step of the duplex.
struct Thermo {
    double enthalpy = 0.0;
    double entropy = 0.0;
};

constexpr double kGasConstant = 1.987; // cal/(mol K)
constexpr double kKelvin = 273.15;
constexpr Thermo kTerminalAT{2.3, 4.1};
constexpr Thermo kTerminalGC{0.1, -2.8};

int baseIndex(char base) {
    switch (base) {
    case 'A':
        return 0;
    case 'C':
        return 1;
    case 'G':
        return 2;
    default:
        return 3;
    }
}

/// The unified nearest-neighbour step 5'-XY-3' of the top strand, rows X and columns Y in the
/// order A, C, G, T.
Thermo stackOf(char first, char second) {
    static constexpr std::array<std::array<Thermo, 4>, 4> kStacks = {{
        {{{-7.9, -22.2}, {-8.4, -22.4}, {-7.8, -21.0}, {-7.2, -20.4}}},
        {{{-8.5, -22.7}, {-8.0, -19.9}, {-10.6, -27.2}, {-7.8, -21.0}}},
        {{{-8.2, -22.2}, {-9.8, -24.4}, {-8.0, -19.9}, {-8.4, -22.4}}},
        {{{-7.2, -21.3}, {-8.2, -22.2}, {-8.5, -22.7}, {-7.9, -22.2}}},
    }};
    return kStacks[baseIndex(first)][baseIndex(second)];
}

Thermo terminalOf(char base) {
    return base == 'G' || base == 'C' ? kTerminalGC : kTerminalAT;
}

Thermo duplexThermo(const std::string& bases) {
    Thermo sum;
    for (char end : {bases.front(), bases.back()}) {
        sum.enthalpy += terminalOf(end).enthalpy;
        sum.entropy += terminalOf(end).entropy;
    }
    for (std::size_t i = 0; i + 1 < bases.size(); ++i) {
        const Thermo step = stackOf(bases[i], bases[i + 1]);
        sum.enthalpy += step.enthalpy;
        sum.entropy += step.entropy;
    }
    return sum;
}

/// Mg2+ not bound by dNTPs (molar), from the association constant of Mg2+ with dNTPs.
double freeMagnesium(double magnesium, double dntps) {
    if (dntps <= 0.0)
        return magnesium;
    constexpr double kAssociation = 3e4;
    const double b = kAssociation * dntps - kAssociation * magnesium + 1.0;
    return (-b + std::sqrt(b * b + 4.0 * kAssociation * magnesium)) / (2.0 * kAssociation);
}

/// The correction of 1/Tm for monovalent ions alone (Owczarzy et al. 2004).
double monovalentCorrection(double monovalent, double gc) {
    const double lnMon = std::log(monovalent);
    return (4.29 * gc - 3.95) * 1e-5 * lnMon + 9.40e-6 * lnMon * lnMon;
}

/// The correction of 1/Tm for Mg2+, with the coefficients adjusted for the monovalent ions
/// where they compete (Owczarzy et al. 2008).
double magnesiumCorrection(double magnesium, double monovalent, double gc, std::size_t length) {
    double a = 3.92;
    const double b = -0.911;
    const double c = 6.26;
    double d = 1.42;
    const double e = -48.2;
    const double f = 52.5;
    double g = 8.31;
    if (monovalent > 0.0) {
        const double lnMon = std::log(monovalent);
        const double ratio = std::sqrt(magnesium) / monovalent;
        if (ratio < 0.22)
            return monovalentCorrection(monovalent, gc);
        if (ratio < 6.0) {
            a = 3.92 * (0.843 - 0.352 * std::sqrt(monovalent) * lnMon);
            d = 1.42 * (1.279 - 4.03e-3 * lnMon - 8.03e-3 * lnMon * lnMon);
            g = 8.31 * (0.486 - 0.258 * lnMon + 5.25e-3 * lnMon * lnMon * lnMon);
        }
    }
    const double lnMg = std::log(magnesium);
    return (a + b * lnMg + gc * (c + d * lnMg) +
            (e + f * lnMg + g * lnMg * lnMg) / (2.0 * (static_cast<double>(length) - 1.0))) *
           1e-5;
}

double saltCorrection(const MeltingConditions& conditions, double gc, std::size_t length) {
    const double monovalent = conditions.sodiumMilliMolar * 1e-3;
    const double magnesium =
        freeMagnesium(conditions.magnesiumMilliMolar * 1e-3, conditions.dntpMilliMolar * 1e-3);
    if (magnesium <= 0.0)
        return monovalentCorrection(monovalent, gc);
    return magnesiumCorrection(magnesium, monovalent, gc, length);
}

bool validAmount(double value) {
    return std::isfinite(value) && value >= 0.0;
}

std::string conditionsError(const MeltingConditions& conditions) {
    if (!validAmount(conditions.sodiumMilliMolar) || !validAmount(conditions.magnesiumMilliMolar) ||
        !validAmount(conditions.dntpMilliMolar) || !validAmount(conditions.primerNanoMolar))
        return "a concentration is below zero or not a number";
    if (conditions.primerNanoMolar <= 0.0)
        return "the primer concentration must be above zero";
    if (conditions.sodiumMilliMolar <= 0.0 && conditions.magnesiumMilliMolar <= 0.0)
        return "the solution needs Na+ or Mg2+";
    return {};
}

} // namespace

MeltingResult meltingTemperature(std::string_view primer, const MeltingConditions& conditions) {
    if (primer.size() < 2)
        return {std::nullopt, "a primer needs at least two bases"};
    if (const std::size_t bad = firstNonBase(primer); bad != std::string_view::npos)
        return {std::nullopt, "'" + std::string(1, primer[bad]) + "' at base " +
                                  std::to_string(bad + 1) + " is not A, C, G or T"};
    if (std::string error = conditionsError(conditions); !error.empty())
        return {std::nullopt, std::move(error)};
    const std::string bases = upperDna(primer);
    const Thermo duplex = duplexThermo(bases);
    const double strands = conditions.primerNanoMolar * 1e-9;
    const double kelvinAt1M =
        1000.0 * duplex.enthalpy / (duplex.entropy + kGasConstant * std::log(strands));
    const double correction = saltCorrection(conditions, gcFraction(bases), bases.size());
    return {1.0 / (1.0 / kelvinAt1M + correction) - kKelvin, {}};
}

} // namespace orbicle
