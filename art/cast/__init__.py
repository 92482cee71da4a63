"""The characters, and what they show and say."""
