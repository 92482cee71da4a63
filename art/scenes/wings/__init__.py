"""The wing design and the flight."""
