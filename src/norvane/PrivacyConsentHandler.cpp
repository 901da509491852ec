#include "norvane/PrivacyConsentHandler.h"

PrivacyConsentHandler PrivacyConsentHandler::instance;
