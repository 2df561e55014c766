/*
 * Turns the deck letter of a command into its deck, or null.
 */
#include "remote/PlayerCommandTarget.h"

Deck *PlayerCommandTarget::deckFromParameter(const QString &text) const
{
    const QString deck = text.trimmed().toUpper();
    if (deck == QLatin1String("A"))
        return deckA();
    if (deck == QLatin1String("B"))
        return deckB();
    return nullptr;
}
