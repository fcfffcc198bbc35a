// HOME and XDG_CONFIG_HOME set for a test's duration, and put back after it.
#pragma once
#include <cstdlib>
#include <string>
#include <utility>

class ConfigPlace {
public:
    // Both variables are saved before either is changed, so the destructor can put back what the
    // process had; a null config removes XDG_CONFIG_HOME for the test instead of leaving the
    // inherited value in place.
    ConfigPlace(const std::string& home, const char* config) {
        Keep("HOME", &home_);
        Keep("XDG_CONFIG_HOME", &config_);
        setenv("HOME", home.c_str(), 1);
        if (config)
            setenv("XDG_CONFIG_HOME", config, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    ~ConfigPlace() {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", config_);
    }

private:
    static void Keep(const char* name, std::pair<bool, std::string>* kept) {
        const char* value = std::getenv(name);
        *kept = {value != nullptr, value ? value : ""};
    }
    static void Restore(const char* name, const std::pair<bool, std::string>& kept) {
        if (kept.first)
            setenv(name, kept.second.c_str(), 1);
        else
            unsetenv(name);
    }
    // Each pair holds whether the variable was set and its value, so a variable that was unset is
    // unset again rather than restored as an empty string.
    std::pair<bool, std::string> home_, config_;
};
