// The fields of SensitiveData, in declaration order (= JSON member order = protocol-buffers field
// number). P: protected value (type, name, default); S: plain value (type, name, default).
// Included by sensitive_data.h and sensitive_data.cpp, the one place that says how the record is
// laid out, saved and loaded.
#define SENSITIVE_DATA_FIELDS(P, S)            \
    P(double, offlineTime, 0)                  \
    P(double, runTime, 0)                      \
    P(int32_t, sceneLevel, 1)                  \
    P(int32_t, envScore, 0)                    \
    P(float, maxOfflineTime, 0)                \
    P(int32_t, queueTime, 0)                   \
    S(std::string, guideStep, "0")             \
    P(float, onlineTime, 0)                    \
    P(bool, enableOffline, false)              \
    S(std::string, employeeGuideStep, "0")     \
    P(bool, employeeHasGuide, false)           \
    S(std::string, evaluateGuideStep, "0")     \
    P(bool, isFirstPay, true)                  \
    P(int32_t, totalAD, 0)                     \
    P(float, totalPay, 0)                      \
    P(bool, StrengthRecover, true)             \
    P(int32_t, ExitGameEnergyTime, 0)          \
    P(double, EndGameTime, 0)                  \
    P(int32_t, SevenSignDay, 1)                \
    P(int32_t, SevenSignReceive, 0)            \
    P(int32_t, offlineAD, 2)                   \
    S(int64_t, newOfflineTime, 0)              \
    S(bool, hasGuideBless, false)              \
    P(bool, newEmployeeHasGuide, false)        \
    P(bool, recipeHasGuide, false)             \
    P(bool, evaluateTaskGuide, false)          \
    S(bool, joinGameClub, false)               \
    S(bool, gameClubRewardToday, false)        \
    S(bool, addMiniProgram, false)             \
    S(bool, miniPRewardToday, false)
