"""The horoscope: a terrace under the stars, its wheel of signs, its cards and its gifts."""
