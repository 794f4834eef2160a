// The "C" locale as a locale_t, made once: Qt sets the process's LC_NUMERIC to the user's, under
// which the C library and MPFR would read "1.5" as 1.
#pragma once

#include <locale.h>
#include <new>

inline locale_t CNumericLocale() {
    class Holder {
    public:
        Holder() : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
            if (locale_ == locale_t{})
                throw std::bad_alloc();
        }
        ~Holder() { freelocale(locale_); }
        Holder(const Holder &) = delete;
        Holder &operator=(const Holder &) = delete;

        locale_t Get() const { return locale_; }

    private:
        locale_t locale_;
    };
    static const Holder locale;
    return locale.Get();
}
