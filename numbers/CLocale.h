// The "C" locale for the C library's number conversions: Qt sets the process's LC_NUMERIC to the
// user's (on Unix), under which the C library and MPFR would read "1.5" as 1.
#pragma once

#include <locale.h>
#include <new>

#ifdef _WIN32

#include <string>

// Windows' C library has no locale_t: the calling thread gets a locale of its own, "C" for
// numbers, until the scope ends. (Qt leaves the C library's locale alone there, but a library
// loaded into the program need not.)
class ThreadLocaleIsC {
public:
    ThreadLocaleIsC() : perThread_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
        const char *const current = setlocale(LC_NUMERIC, nullptr);
        saved_ = current != nullptr ? current : "C";
        setlocale(LC_NUMERIC, "C");
    }
    ~ThreadLocaleIsC() {
        setlocale(LC_NUMERIC, saved_.c_str());
        _configthreadlocale(perThread_);
    }
    ThreadLocaleIsC(const ThreadLocaleIsC &) = delete;
    ThreadLocaleIsC &operator=(const ThreadLocaleIsC &) = delete;

private:
    int perThread_;
    std::string saved_;
};

#else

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

// The calling thread reads and writes numbers in the "C" locale until the scope ends (MPFR reads
// the decimal point of the thread's locale).
class ThreadLocaleIsC {
public:
    ThreadLocaleIsC() { saved_ = uselocale(CNumericLocale()); }
    ~ThreadLocaleIsC() { uselocale(saved_); }
    ThreadLocaleIsC(const ThreadLocaleIsC &) = delete;
    ThreadLocaleIsC &operator=(const ThreadLocaleIsC &) = delete;

private:
    locale_t saved_;
};

#endif
