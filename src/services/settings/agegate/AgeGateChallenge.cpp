/*
 * Asks the number, year, age and access code questions of the gates and judges the answers. A
 * question's Attempt first drops input of the wrong length; the base class's Attempt then checks
 * the rest with IsValidResponse, counts it, logs telemetry and hands the response to the callback.
 * MixedAudienceChallenge settles its answer alone, without the counters or the telemetry. An
 * accepted age, or a birth year accepted in mixed-audience mode, is stored through SaveBirthYear.
 */
#include "services/settings/agegate/AgeGateChallenge.h"

#include <charconv>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "services/settings/agegate/AgeGateViewUI.h"

using namespace Engine;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(AccessCodeAgeGate, Asset);

std::string AgeGateUtilities::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

namespace {
// The whole text must be one number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflowing one gives nothing.
std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int CurrentYear(int overridden) {
    return overridden > 0 ? overridden : DateTime::Now().Year();
}

void SaveBirthYear(int year) {
    // The key has to stay equal to AgeGate::BIRTHYEAR_SAVE_KEY. The year is saved first, so that a
    // status update that reads the save finds the new one.
    SaveManager::Instance()->Save("BIRTHYEAR", year);
    Tavix::Advertisements::AdvertisementHelper::UpdateUnderageStatus();
}

/// The digits of a number in the player's script; the plain number when no text exists.
std::string LocalizeDigits(int number) {
    const std::string plain = std::to_string(number);
    std::string localized;
    for (char digit : plain)
        localized += AgeGateUtilities::GetLocalizedText("AGEGATE_DIGIT_" + std::string(1, digit), "");
    return localized.empty() ? plain : localized;
}
}  // namespace

void AgeGateChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    ++m_AttemptsCount;
    eResponse response = eResponse::SUCCESS;
    if (!IsValidResponse(value)) {
        ++m_FailedAttemptsCount;
        // The failure just counted is included. With a maximum of 2 the first wrong answer gives
        // RETRY (1 < 2) and the second FAIL; with 0 the first one already fails.
        response = m_FailedAttemptsCount < MaxRetryCount() ? eResponse::RETRY : eResponse::FAIL;
    }
    LogAttemptGateTelemetry(response);
    if (callback) callback(response);
}

void AgeGateChallenge::LogAttemptGateTelemetry(eResponse response) {
    // A retry only reads the clock and leaves it running, so the time reported at the end covers
    // all tries of the challenge. In the telemetry a retry counts as failed.
    const double seconds =
        response == eResponse::RETRY ? m_AttemptDurationTracker.CurrentTimeElapsed() : m_AttemptDurationTracker.End();
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Duration, std::to_string(static_cast<long long>(seconds)));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Attempts, std::to_string(m_AttemptsCount));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AttemptResult,
                                  std::string(response == eResponse::SUCCESS ? SUCCEED_VALUE : FAILED_VALUE));
    AgeGateTelemetry::AttemptAgeGate();
}

SequenceChallenge::SequenceChallenge(int length) : m_Length(length) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, "Sequence");
    Reset();
}

void SequenceChallenge::SetAnswer(std::string answer) {
    m_Answer = std::move(answer);
    std::string prompt;
    for (char digit : m_Answer) {
        // The digit 7 looks up "AGEGATE_7". The key is also the default text, so without a
        // localization service the prompt shows the keys.
        const std::string key = fmt::format(fmt::runtime(LocalizationKeys::WRITTEN_NUMERAL_FORMAT), digit);
        const std::string word = AgeGateUtilities::GetLocalizedText(key, key);
        if (!word.empty()) prompt += word + ", ";
    }
    m_Prompt = Strings::Trim(prompt, " ,");
    m_Title = LocalizationKeys::TITLE;
}

void SequenceChallenge::Reset() {
    std::string answer;
    // The answer stays text, which keeps leading zeros: "0427" must be typed with all four digits.
    // The upper bound of Range has to be exclusive here, or a character after '9' could appear.
    for (int i = 0; i < m_Length; ++i) answer += static_cast<char>('0' + Random::Range(0, 10));
    SetAnswer(answer);
}

void SequenceChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    // The gate tries the input at every key press, so a partly typed answer arrives here too. It
    // must return before the base class counts it as a wrong one.
    if (m_Answer.empty() || value.size() != m_Answer.size()) return;
    AgeGateChallenge::Attempt(value, callback);
}

void MultiplicationChallenge::Reset() {
    int a = 0;
    int b = 0;
    std::string candidate;
    // Draws again while the product equals the previous answer, so after 2 x 10 the next question
    // is not 20 again. The limit guarantees an end even if the draws keep repeating.
    for (int draw = 0; draw < MAX_GENERATION_LOOP; ++draw) {
        a = EQUATION_PART1[Random::Range(0, 7)];
        b = EQUATION_PART2[Random::Range(0, 2)];
        candidate = std::to_string(a * b);
        if (candidate != m_Answer) break;
    }
    // Only the order shown changes, "7 x 2" or "2 x 7"; the answer is the same.
    const bool isFirstPartFirst = Random::Range(0, 2) == 1;
    const int first = isFirstPartFirst ? a : b;
    const int second = isFirstPartFirst ? b : a;
    m_Prompt = LocalizeDigits(first) + " x " + LocalizeDigits(second) + " = ?";
    m_Title = LocalizationKeys::TITLE;
    m_Answer = candidate;
}

void MultiplicationChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    if (m_Answer.empty() || value.size() != m_Answer.size()) return;
    AgeGateChallenge::Attempt(value, callback);
}

BirthYearChallenge::BirthYearChallenge(const Ref<AgeGateViewUI>& ui) {
    if (ui && ui->ChallengePromptText()) ui->ChallengePromptText()->SetActive(false);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, "BirthYear");
    Reset();
}

void BirthYearChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    if (value.size() != YEAR_STRING_LENGTH) return;
    AgeGateChallenge::Attempt(value, callback);
}

bool BirthYearChallenge::IsValidResponse(const std::string& input) {
    const std::optional<int> year = ParseNumber(input);
    if (!year) return false;
    // Only years are compared, not birthdays. Counted from 2024 with the default limits, 2010
    // gives 14 and passes, 2011 gives 13 and does not, and 1910 gives 114 and is the oldest year
    // accepted.
    const int age = CurrentYear(m_CurrentYear) - *year;
    if (!m_MixedAudienceChallenge) return m_AdultAge <= age && age <= m_MaxAge;
    if (age < m_MinAge || age > m_MaxAge) return false;
    // In this mode the check also stores the year, so call it only for an answer that is really
    // being given.
    SaveBirthYear(*year);
    return true;
}

void MixedAudienceChallenge::Reset() {
    m_Title = "AGEGATE_DISABLE_ADS";
    m_Prompt = "AGEGATE_AGE";
}

void MixedAudienceChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    // Empty or overlong input is ignored without a response, and the gate keeps waiting. Any other
    // input ends in SUCCESS or FAIL, never RETRY.
    if (!IsValidResponse(value)) return;
    const std::optional<int> age = ParseNumber(value);
    eResponse response = eResponse::FAIL;
    if (age && m_MinAge <= *age && *age <= m_MaxAge) {
        // The age is turned into a year: 9 typed in 2024 is saved as 2015.
        SaveBirthYear(CurrentYear(m_CurrentYear) - *age);
        response = eResponse::SUCCESS;
    }
    if (callback) callback(response);
}

void AccessCodeChallenge::Reset() {
    // No retries: the first wrong code gives 1 < 0, which is false, and so FAIL.
    m_MaxRetryCount = 0;
    m_AttemptsCount = 1;
    m_Answer = AccessCodeAgeGate::Load();
    m_Prompt.clear();
    m_Title = "Please Enter Access Code";
}

void AccessCodeChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    // Without an authored code every input stops here, so it neither passes nor counts as an
    // attempt.
    if (m_Answer.empty() || value.size() != m_Answer.size()) return;
    AgeGateChallenge::Attempt(value, callback);
}

void AccessCodeAgeGate::Describe(Fields<AccessCodeAgeGate>& fields) {
    fields.Optional("m_AccessCode", &AccessCodeAgeGate::m_AccessCode);
}

void AccessCodeAgeGate::Show(const Action<>& passed) {
    const auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(AgeGate::eChallengeType::ACCESS_CODE);
    gate->SetShowLeavingAgeGate(false);
    // Only success is passed on; after a failed or cancelled gate `passed` is not called.
    gate->Succeeded.Add(passed);
    gate->ShowAgeGate();
}

std::string AccessCodeAgeGate::Load() {
    if (!Resources::Exists(RESOURCE_PATH)) {
        Log::Error("Age gate: the access code record \"{}\" is missing: no code is accepted", RESOURCE_PATH);
        return {};
    }
    const Ref<AccessCodeAgeGate> record = Resources::Load<AccessCodeAgeGate>(RESOURCE_PATH);
    return record ? record->AccessCode() : std::string();
}
