#include "Decades.h"

#include "ExtendedBits.h"

#include <gmp.h>

#include <cstdint>

namespace {

constexpr int kLargestExactPower = 27; // 5^27 < 2^64 ≤ 5^28

// |x| as significand × 2^exponent, both whole.
void SetExact(mpz_t number, long &exponent, Extended x) {
    const TNormalized n = Normalized(BitsOf(x));
    mpz_set_ui(number, 0);
    mpz_import(number, 1, 1, sizeof n.significand, 0, 0, &n.significand);
    exponent = n.exponent - 63;
}

// The sign of a · 10^n − b, for a and b finite and not zero, every n: both sides are made whole
// numbers and compared.
int CompareExactly(Extended a, int n, Extended b) {
    mpz_t left;
    mpz_t right;
    mpz_t power;
    mpz_inits(left, right, power, nullptr);
    long leftExponent = 0;
    long rightExponent = 0;
    SetExact(left, leftExponent, a);
    SetExact(right, rightExponent, b);
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(n < 0 ? -n : n));
    mpz_mul(n < 0 ? right : left, n < 0 ? right : left, power);
    // Take the smaller power of two out of both sides.
    const long lowest = leftExponent < rightExponent ? leftExponent : rightExponent;
    mpz_mul_2exp(left, left, static_cast<mp_bitcnt_t>(leftExponent - lowest));
    mpz_mul_2exp(right, right, static_cast<mp_bitcnt_t>(rightExponent - lowest));
    const int sign = mpz_cmp(left, right);
    mpz_clears(left, right, power, nullptr);
    return sign < 0 ? -1 : sign > 0 ? 1 : 0;
}

bool IsPowerOfTen(Extended magnitude, int k) {
    return k >= 0 && k <= kLargestExactPower && magnitude == ExactPowerOfTen(k);
}

} // namespace

Extended ExactPowerOfTen(int n) {
    Extended power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// The correctly rounded logarithm has the right whole part unless it rounded to a whole number
// itself: log10 |x| may then lie a hair below it. Only 10^0 to 10^27 are Extended values.
TDecades DecadesOf(Extended x) {
    const Extended magnitude = Abs(x);
    const Extended logarithm = Log10(magnitude);
    const int k = static_cast<int>(Floor(logarithm));
    if (IsPowerOfTen(magnitude, k))
        return {logarithm, k, k};
    if (logarithm != k || CompareExactly(1, k, magnitude) <= 0)
        return {logarithm, k, k + 1};
    return {logarithm, k - 1, k};
}

// The rounded product settles it unless it rounded to b itself.
bool TimesPowerOfTenExceeds(Extended a, int n, Extended b) {
    if (a == 0)
        return false;
    if (b == 0)
        return true;
    const Extended product = a * ExactPowerOfTen(n);
    if (product != b)
        return product > b;
    return CompareExactly(a, n, b) > 0;
}
