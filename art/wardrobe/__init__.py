"""What Mirel and the pets wear."""
