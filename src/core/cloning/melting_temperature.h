#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbicle {

/// The solution a primer melts in. The defaults are those of a typical PCR: 50 mM Na+,
/// 1.5 mM Mg2+, 0.6 mM dNTPs (which bind Mg2+) and 250 nM primer, the template strand taken
/// to be far scarcer than the primer.
struct MeltingConditions {
    double sodiumMilliMolar = 50.0;
    double magnesiumMilliMolar = 1.5;
    double dntpMilliMolar = 0.6;
    double primerNanoMolar = 250.0;
};

/// The melting temperature, or why there is none.
struct MeltingResult {
    std::optional<double> celsius;
    std::string error;

    explicit operator bool() const { return celsius.has_value(); }
};

/// The temperature in degrees Celsius at which half of the primer is bound to its perfect
/// complement, by nearest neighbours with the unified parameters (Allawi & SantaLucia 1997,
/// SantaLucia 1998) at 1 M Na+, corrected for the monovalent and Mg2+ ions of the solution
/// after Owczarzy et al. 2008 (free Mg2+ is what the dNTPs leave).
///
/// Fails for fewer than two bases, for a letter other than A, C, G, T or U, for a
/// concentration below zero or not a number, for a solution without Na+ or Mg2+ and for no
/// primer.
MeltingResult meltingTemperature(std::string_view primer, const MeltingConditions& conditions);

} // namespace orbicle
