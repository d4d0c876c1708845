#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "services/network/core/NetworkUtilities.h"

class AgeGateViewUI;

/// Texts of the gates, from the localization service; `defaultValue` while none is registered.
namespace AgeGateUtilities {
std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
}

/// One question of a parental gate and the rule that checks its answer. The gate asks for a fresh question with
/// Reset() and hands every answer to Attempt(); wrong answers are counted over the questions of one challenge.
class AgeGateChallenge {
public:
    enum class eResponse { NONE = 0, FAIL = 1, SUCCESS = 2, RETRY = 3 };
    using ResponseCallback = std::function<void(eResponse)>;

    static constexpr std::string_view DEBUG_TAG = "AgeGate";
    static constexpr int DEFAULT_MIN_AGE = 0;
    static constexpr int DEFAULT_MAX_AGE = 114;

    static constexpr std::string_view SUCCEED_VALUE = "Succeed";
    static constexpr std::string_view FAILED_VALUE = "Failed";

    AgeGateChallenge() { m_AttemptDurationTracker.Begin(); }
    virtual ~AgeGateChallenge() = default;

    virtual int MaxRetryCount() const { return m_MaxRetryCount; }
    virtual void SetMaxRetryCount(int count) { m_MaxRetryCount = count; }
    virtual bool EnableResetInputButton() const { return false; }
    virtual bool EnableOkButton() const { return false; }
    /// True: every key press tries the whole input.
    virtual bool ChallengeOnButtonPress() const { return true; }
    /// -1: no limit.
    virtual int MaxInputLength() const { return -1; }
    virtual void Attempt(const std::string& value, const ResponseCallback& callback);
    virtual void Reset() = 0;
    virtual bool IsValidResponse(const std::string& input) = 0;

    int AttemptsCount() const { return m_AttemptsCount; }
    void SetAttemptsCount(int count) { m_AttemptsCount = count; }
    int FailedAttemptsCount() const { return m_FailedAttemptsCount; }
    void SetFailedAttemptsCount(int count) { m_FailedAttemptsCount = count; }
    const std::string& Prompt() const { return m_Prompt; }
    const std::string& Title() const { return m_Title; }
    const std::string& TopTitle() const { return m_TopTitle; }
    const std::string& MiddleTitle() const { return m_MiddleTitle; }
    /// -1: the gate's own delay.
    float MessageDisplayDelayDuration() const { return m_MessageDisplayDelayDuration; }

protected:
    int m_AttemptsCount = 0;
    int m_FailedAttemptsCount = 0;
    int m_MaxRetryCount = 2;
    std::string m_Prompt;
    std::string m_Title;
    std::string m_TopTitle;
    std::string m_MiddleTitle;
    float m_MessageDisplayDelayDuration = -1;
    TavixStudios::TavixNetwork::DurationTracker m_AttemptDurationTracker;

private:
    void LogAttemptGateTelemetry(eResponse response);
};

/// A number written out in words; the player types its digits.
class SequenceChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "SEQUENCE";
    struct LocalizationKeys {
        static constexpr std::string_view TITLE = "AGEGATE_NUMBERS";
        /// One word per digit.
        static constexpr std::string_view WRITTEN_NUMERAL_FORMAT = "AGEGATE_{0}";
    };
    explicit SequenceChallenge(int length = 4);
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    const std::string& Answer() const { return m_Answer; }
    void SetAnswer(std::string answer);

private:
    int m_Length;
    std::string m_Answer;
};

/// A small product, its factors written with the digits of the player's language.
class MultiplicationChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "MULTIPLICATION";
    struct LocalizationKeys {
        static constexpr std::string_view TITLE = "AGEGATE_MULTIPLICATION";
    };
    static constexpr int EQUATION_PART1[] = {2, 3, 4, 6, 7, 8, 9};
    static constexpr int EQUATION_PART2[] = {2, 10};
    static constexpr int MAX_GENERATION_LOOP = 200;

    MultiplicationChallenge() { Reset(); }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    const std::string& Answer() const { return m_Answer; }

private:
    std::string m_Answer;
};

/// The player's year of birth. Normally only a grown-up's year passes; in mixed-audience mode any plausible year
/// passes and is kept, so that the advertisements know whether the player is a child.
class BirthYearChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "BIRTH_YEAR";
    static constexpr int YEAR_STRING_LENGTH = 4;
    struct LocalizationKeys {
        static constexpr std::string_view TITLE = "AGEGATE_YOB";
    };
    /// With the gate's screen, whose prompt line a year of birth does not use.
    explicit BirthYearChallenge(const Engine::Ref<AgeGateViewUI>& ui = nullptr);
    int MaxInputLength() const override { return YEAR_STRING_LENGTH; }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override { m_Title = LocalizationKeys::TITLE; }
    bool IsValidResponse(const std::string& input) override;
    int AdultAge() const { return m_AdultAge; }
    void SetAdultAge(int age) { m_AdultAge = age; }
    int MaxAge() const { return m_MaxAge; }
    void SetMaxAge(int age) { m_MaxAge = age; }
    int MinAge() const { return m_MinAge; }
    void SetMinAge(int age) { m_MinAge = age; }

    int m_AdultAge = 14;
    int m_MaxAge = DEFAULT_MAX_AGE;
    int m_MinAge = DEFAULT_MIN_AGE;
    bool m_MixedAudienceChallenge = false;
    /// The year to count from; the local year when 0.
    int m_CurrentYear = 0;
};

/// The player's age, typed and confirmed with OK; it is kept as a year of birth. No second try.
class MixedAudienceChallenge : public AgeGateChallenge {
public:
    static constexpr int AGE_STRING_LENGTH = 3;
    static constexpr int MAX_AGE_STRING_LENGTH = 3;
    MixedAudienceChallenge(int minAge = DEFAULT_MIN_AGE, int maxAge = DEFAULT_MAX_AGE)
        : m_MinAge(minAge), m_MaxAge(maxAge) {
        Reset();
    }
    bool EnableResetInputButton() const override { return true; }
    bool EnableOkButton() const override { return true; }
    bool ChallengeOnButtonPress() const override { return false; }
    int MaxInputLength() const override { return AGE_STRING_LENGTH; }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override {
        return !input.empty() && input.size() <= AGE_STRING_LENGTH;
    }
    int MaxAge() const { return m_MaxAge; }
    void SetMaxAge(int age) { m_MaxAge = age; }
    int MinAge() const { return m_MinAge; }
    void SetMinAge(int age) { m_MinAge = age; }

    int m_MinAge;
    int m_MaxAge;
    int m_CurrentYear = 0;
};

/// A code that the studio hands out; a wrong one ends the gate at once.
class AccessCodeChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "ACCESS_CODE";
    explicit AccessCodeChallenge(int length = 5) : m_Length(length) { Reset(); }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return !m_Answer.empty() && input == m_Answer; }

private:
    int m_Length;
    std::string m_Answer;
};

#include "engine/scene/Asset.h"

/// The studio's access code, authored in the record "Security/AccessCodeAgeGate".
class AccessCodeAgeGate final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<AccessCodeAgeGate>& fields);
    static constexpr std::string_view RESOURCE_PATH = "Security/AccessCodeAgeGate";
    const std::string& AccessCode() const { return m_AccessCode; }
    /// The authored code; empty, with a logged error, when the record is missing.
    static std::string Load();
    /// Asks for the code, without the note about leaving the game, and calls `passed` once it is right.
    static void Show(const Engine::Action<>& passed);

private:
    std::string m_AccessCode;
};
